// You can Special Summon this card from your hand by Tributing 1 monster your opponent controls
// that has a Predator Counter. If this card is sent from the field to the Graveyard: place 1
// Predator Counter on each face-up monster your opponent controls, and if its Level is above 1, it
// becomes Level 1 while it has a Predator Counter.
#include "families/predaplant.h"

namespace c22138839 {

constexpr Passcode id = 22138839;

static TributeOptions tributes(const Call& call) {
  Player theirs = call.tp.Opponent();
  return {
      .filter =
          [theirs](Card m) { return m.IsControler(theirs) && m.GetCounter(COUNTER_PREDATOR) > 0; },
      .except = call.c,
      .summoned = call.c,
      .opposing = true,
      .cancelable = true};
}

static const Price& price() {
  static const Price price = {
      [](const Call& call) { return Duel::CheckReleaseGroup(call.tp, tributes(call)); },
      [](const Call& call) { return Duel::SelectReleaseGroup(call.tp, tributes(call)); },
      [](const Call&, const Group& g) { Duel::Release(g, REASON_COST); }};
  return price;
}

static bool ctcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static void ctop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  for (Card monster : monsters) predaplant::PlaceCounter(call.Handler(), monster, true);
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price()).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_COUNTER)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_PREDATOR}};
}

}  // namespace c22138839
