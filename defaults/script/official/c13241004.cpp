// Once while face-up on the field: Special Summon 1 Fluffal monster from your hand, except one of
// this name. Once per turn by name, if this card is sent to the Graveyard as material for the
// Fusion Summon of a Frightfur monster: draw 2 cards, then discard 1 card.
#include "card_script.h"

namespace c13241004 {

constexpr Passcode id = 13241004;

static Query fluffals(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([call](Card m) {
    return m.IsSetCard(SET_FLUFFAL) && !m.IsCode(id) && m.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, fluffals(call)); }

static void spop(const Call& call) { step::SummonOne(call, fluffals(call)); }

static bool drcon(const Call& call) {
  Card c = call.Handler();
  Card fusion = c.GetReasonCard();
  return c.IsLocation(LOCATION_GRAVE) && call.r == REASON_FUSION && fusion &&
         fusion.IsOriginalSetCard(SET_FRIGHTFUR);
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
  Duel::SetOperationInfo(CATEGORY_HANDES, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void drop(const Call&) {
  if (step::DrawTargetPlayer() != 2) return;
  Player p = Duel::GetChainInfo().target_player;
  Duel::ShuffleHand(p);
  Duel::BreakEffect();
  Duel::DiscardHand(p, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_NO_TURN_RESET)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FLUFFAL, SET_FRIGHTFUR}};
}

}  // namespace c13241004
