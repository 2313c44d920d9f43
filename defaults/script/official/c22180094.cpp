// Your opponent's monsters in the same column as a face-up S-Force monster you control can attack
// only monsters in their own column, and cannot attack directly. Once per turn by name (quick
// effect): you can banish 1 S-Force card from your hand; return this card to the hand, and if you
// do, Special Summon 1 S-Force card with another name from your Deck in Defense Position.
#include "families/s_force.h"

namespace c22180094 {

constexpr Passcode id = 22180094;

static Filter deployable(const Call& call) {
  return [summonable = step::Summonable(call, {.position = POS_FACEUP_DEFENSE})](Card c) {
    return s_force::Is(c) && !c.IsCode(id) && summonable(c);
  };
}

static Query deployed(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(deployable(call));
}

// A replacement that would send a Deck card must leave another that can be deployed.
static bool leaves_deployable(Effect, const Call& cost, Card spent) {
  Query left = deployed(cost);
  return Duel::IsExistingMatchingCard(spent ? left.Except(spent) : left);
}

static bool thcost(const Call& call) {
  static const Callback cost =
      Cost::Replaceable(Cost::Banish(Yours(LOCATION_HAND, s_force::Is)), leaves_deployable);
  return static_cast<bool>(cost(call));
}

static bool thtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAbleToHand() && Duel::GetMZoneCount(call.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(deployed(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(c, call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoHand(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_HAND)) return;
  if (!step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, deployed(call));
  if (card) Duel::SpecialSummon(card, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  Effect lock = s_force::AddColumnAttackLock(c, false);
  lock.Clone().SetCode(EFFECT_CANNOT_DIRECT_ATTACK).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_S_FORCE}};
}

}  // namespace c22180094
