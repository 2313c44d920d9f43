// Gains 700 ATK and DEF for each Argostars monster you control with a different name, except this
// card. (Quick Effect): you can reveal this card in your hand; return 1
// face-up Argostars Continuous Trap you control to the hand, and if you do, Special Summon this
// card. You can banish this card; Set 1 Continuous Trap from your hand, which can be activated this
// turn. You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c21050476 {

constexpr Passcode id = 21050476;

static int statval(Effect e, Card c) {
  Query argostars = Own(e.GetHandlerPlayer(), LOCATION_MZONE).Except(c).Where([](Card card) {
    return card.IsFaceup() && card.IsSetCard(SET_ARGOSTARS);
  });
  return 700 * Duel::GetMatchingGroup(argostars).GetClassCount(&Card::GetCode);
}

static Query traps(Player tp) {
  return Own(tp, LOCATION_ONFIELD).Where([tp](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_ARGOSTARS) && c.IsContinuousTrap() && c.IsAbleToHand() &&
           Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(traps(call.tp)) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_RTOHAND, traps(call.tp));
  if (!trap) return;
  Duel::HintSelection(trap);
  if (Duel::SendtoHand(trap, REASON_EFFECT) == 0 || !trap.IsLocation(LOCATION_HAND)) return;
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e)) Duel::SpecialSummon(c, call.tp, {.position = POS_FACEUP});
}

static Query settable(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsContinuousTrap() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(settable(call.tp));
}

static void setop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, settable(call.tp));
  if (!trap || Duel::SSet(call.tp, trap) == 0) return;
  SingleEffect(call.Handler(), EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(trap);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(statval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 0})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::SelfReveal)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARGOSTARS}};
}

}  // namespace c21050476
