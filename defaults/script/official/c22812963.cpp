// Must be Special Summoned from your hand (once per turn) by banishing 1 face-up monster you
// control whose original ATK and DEF are both 2500. If this card is Special Summoned: you can Set
// 1 Regenesis Spell or Trap from your Deck. Gains 2500 ATK during the Battle Phase. It inflicts
// piercing battle damage.
#include "families/regenesis.h"

namespace c22812963 {

constexpr Passcode id = 22812963;

static Group cost_pool(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where([](Card m) {
    return regenesis::IsFaceup2500Both(m) && m.IsAbleToRemoveAsCost();
  }));
}

static bool proccon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  Group pool = cost_pool(tp);
  return !pool.empty() && Duel::GetMZoneCount(tp, pool) > 0;
}

static bool proctg(const Call& call) {
  Group picked = aux::SelectUnselectGroup(
      call.tp, cost_pool(call.tp),
      {.min = 1, .check = aux::ChkfMMZ(call.tp, 1), .hint = HINTMSG_REMOVE, .cancelable = true});
  if (picked.empty()) return false;
  call.e.SetLabelObject(picked.GetFirst());
  return true;
}

static void procop(const Call& call) {
  Card picked = call.e.GetLabelObject<Card>();
  call.e.ClearLabelObject();
  Duel::Remove(picked, POS_FACEUP, REASON_COST);
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSpellTrap() && regenesis::Is(c) && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(settable(call));
}

static void setop(const Call& call) {
  if (Card card = step::SelectOne(call.tp, HINTMSG_SET, settable(call))) Duel::SSet(call.tp, card);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(proccon)
      .SetTarget(proctg)
      .SetOperation(procop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect) { return Duel::IsBattlePhase(); })
      .SetValue(2500)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_REGENESIS}};
}

}  // namespace c22812963
