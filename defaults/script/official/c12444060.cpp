// You cannot conduct your Battle Phase the turn you activate this card. Special Summon 1 Artifact
// card from your Deck. You can activate only 1 card of this name per turn. If this card you control
// is destroyed by the opponent: you can target 1 card on the field; destroy it.
#include "families/artifact.h"

namespace c12444060 {

constexpr Passcode id = 12444060;

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(artifact::IsMember).Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summonable(call));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void spop(const Call& call) {
  step::SummonOne(call, Own(call.tp, LOCATION_DECK).Where(artifact::IsMember));
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_ATTACK | TIMING_BATTLE_START)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::ForgoBattlePhase(aux::Stringid(id, 2)))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::dogcon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARTIFACT}};
}

}  // namespace c12444060
