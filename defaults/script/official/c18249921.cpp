// During the Battle Phase, if you control another face-up Virtual World Gate card: you can target 1
// face-up monster on the field; change its battle position. You can use this effect of this card's
// name only once per turn. During your Main Phase: you can banish this card from your Graveyard,
// then target 1 Virtual World card in your Graveyard; Special Summon it, but negate its effects,
// then send 1 card from your hand to the Graveyard. You can use this effect of this card's name
// only once per turn. You can only activate 1 card of this name per turn.
#include "families/virtual_world.h"

namespace c18249921 {

constexpr Passcode id = 18249921;

static bool poscon(const Call& call) {
  Card c = call.Handler();
  return Duel::IsBattlePhase() &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Except(c).Where([](Card g) {
           return g.IsFaceup() && virtual_world::IsGate(g);
         }));
}

static bool postg(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_POSITION, HINTMSG_POSCHANGE,
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsCanChangePosition(); }));
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::ChangeBattlePosition(tc);
}

static bool spcon(const Call& call) { return Duel::IsMainPhase(call.tp); }

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return virtual_world::Is(c) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return revived(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) > 0 &&
           step::CanTarget(call, revived(call));
  }
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  step::NegateMonster(call.Handler(), tc);
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) == 0) return;
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).Register();

  Quick(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetCost(Cost::SelfBanish)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_VIRTUAL_WORLD, SET_VIRTUAL_WORLD_GATE}};
}

}  // namespace c18249921
