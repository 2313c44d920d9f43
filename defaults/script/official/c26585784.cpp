// Special Summon 1 K9 card from your hand or Graveyard, then you can Xyz Summon 1 K9 Xyz Monster by
// using it as the material; destroy that Xyz Monster during the End Phase of the next turn. You can
// activate only one card of this name per turn.
// During the End Phase: you can banish this card from your Graveyard, then target 1 K9 Quick-Play
// Spell in your Graveyard; Set it. You can use this effect of this card's name only once per turn.
#include "families/k9.h"

namespace c26585784 {

constexpr Passcode id = 26585784;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(k9::Is);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, summoned(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void destroy_later(const Group& cards, const Call&) { Duel::Destroy(cards, REASON_EFFECT); }

static void activate(const Call& call) {
  Card monster = step::SummonOne(call, step::GraveGuarded(call, summoned(call)));
  if (!monster || !Xyz::MayBeSoleMaterial(call.tp, monster)) return;
  Query xyzs = Own(call.tp, LOCATION_EXTRA).Where([call, monster](Card c) {
    return k9::Is(c) && c.IsType(TYPE_XYZ) && Xyz::CanSummonOnTop(call, monster, c);
  });
  if (!Duel::IsExistingMatchingCard(xyzs) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, xyzs);
  if (!xyz || !Xyz::SummonOnTop(call, monster, xyz, true)) return;
  int turn = Duel::GetTurnCount();
  aux::DelayedOperation(xyz, call,
                        {.phase = PHASE_END,
                         .flag = id,
                         .operation = destroy_later,
                         .condition = aux::InNextTurn(turn),
                         .reset_count = 2,
                         .hint = aux::Stringid(id, 3)});
}

static Query spells(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return k9::IsQuickPlaySpell(c) && c.IsSSetable();
  });
}

static bool setcon(const Call&) { return Duel::IsPhase(PHASE_END); }

static bool settg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, spells(call));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_END_PHASE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(setcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(settg)
      .SetOperation(step::SSetTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_K9}}; }

}  // namespace c26585784
