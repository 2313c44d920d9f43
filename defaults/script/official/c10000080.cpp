// Requires 3 Tributes to Normal Summon or Set; you can also Tribute Summon it to your opponent's
// field by Tributing 3 monsters they control. Cannot be Special Summoned. Cannot attack. Cannot be
// targeted for attacks or by your opponent's card effects. If this card was Normal Summoned,
// control of it returns to its owner during the End Phase of the next turn. You can Tribute this
// card; Special Summon 1 CARD_RA from your hand or Deck, ignoring its Summoning conditions, with
// 4000 ATK and DEF.
#include "card_script.h"

namespace c10000080 {

constexpr Passcode id = 10000080;

static SummonTributes opposing_three(Player tp, const SummonTerms& terms, bool cancelable) {
  return {.min = 3,
          .max = 3,
          .filter =
              [tp](Card c) { return c.IsLocation(LOCATION_MZONE) && c.IsControler(tp.Opponent()); },
          .to = tp.Opponent(),
          .terms = terms,
          .cancelable = cancelable};
}

static bool otcon(Effect, Card c, int minc, const SummonTerms& terms) {
  if (!c) return true;
  if (minc > 3) return false;
  return Duel::CheckTribute(c, opposing_three(c.GetControler(), terms, false));
}

static bool ottg(const Call& call) {
  SummonTerms terms = std::any_cast<SummonTerms>(call.extra);
  Group tributes = Duel::SelectTribute(call.tp, call.c, opposing_three(call.tp, terms, true));
  if (tributes.empty()) return false;
  call.e.SetLabelObject(tributes);
  return true;
}

static void otop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group tributes = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  call.c.SetMaterial(tributes);
  Duel::Release(tributes, REASON_SUMMON | REASON_MATERIAL);
}

// Label 1 keeps the card's field id at its summon: summoned again after it left, it bears the
// flag of that later summon, whose own return this is not.
constexpr int kSummoned = 1;

// From the turn after the summon on: a next turn skipped whole hands the return on to the End
// Phase of the first turn after it that is played.
static bool retcon(Effect e) {
  Card c = step::StillKept(e, kSummoned);
  return Duel::GetTurnCount() >= e.GetLabel() && c && c.HasFlagEffect(id);
}

static void retop(const Call& call) {
  Card c = call.Handler();
  c.ResetEffect(EFFECT_SET_CONTROL, RESET_CODE);
  SingleEffect(c, EFFECT_SET_CONTROL)
      .SetValue(c.GetOwner())
      .SetReset(RESET_EVENT |
                (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_TEMP_REMOVE | RESET_TURN_SET)))
      .Register();
}

static void sumop(const Call& call) {
  Card c = call.Handler();
  // The window ends with the End Phase of the next turn that is played, whether control returned
  // there or not.
  constexpr ResetFlags kUntilNextEnd = RESET_PHASE | PHASE_END | RESET_PLAYED;
  c.RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | kUntilNextEnd,
                       {.reset_count = 2});
  Effect watch = DuelWatcher(c, EVENT_PHASE + PHASE_END)
                     .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                     .SetLabel(Duel::GetTurnCount() + 1)
                     .SetCountLimit(1)
                     .SetCondition(retcon)
                     .SetOperation(retop)
                     .SetReset(kUntilNextEnd, 2);
  step::Keep(watch, c, kSummoned).RegisterFor(c.GetControler());
}

static Query ra(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCode(CARD_RA) && c.IsCanBeSpecialSummoned(e, tp, {.ignore_conditions = true});
  });
}

static bool sptg(const Call& call) { return step::FindToSummonInFreedZone(call, ra(call)); }

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, ra(call));
  if (!picked.empty() &&
      Duel::SpecialSummonStep(picked.GetFirst(), call.tp, {.ignore_conditions = true})) {
    for (Code code : {EFFECT_SET_ATTACK, EFFECT_SET_DEFENSE}) {
      step::Give(call.Handler(), picked.GetFirst(), code, 4000, RESET_EVENT | RESETS_STANDARD);
    }
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  aux::AddNormalSummonProcedure(c, {.min = 3,
                                    .only_way = true,
                                    .type = SUMMON_TYPE_TRIBUTE,
                                    .description = aux::Stringid(id, 0)});
  SingleEffect(c, EFFECT_LIMIT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_ATTACK, Side::Opponent)
      .SetCondition(otcon)
      .SetTarget(ottg)
      .SetOperation(otop)
      .SetValue(SUMMON_TYPE_TRIBUTE)
      .Register();
  aux::AddNormalSetProcedure(c);
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetOperation(sumop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_ATTACK).Register();
  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::imval2)
      .Register();
  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RA}}; }

}  // namespace c10000080
