// Discard 1 card; send 4 Reptile monsters from your Deck to the Graveyard.
#include "card_script.h"

namespace c17189677 {

// The probe and the resolution run the same Deck query and both insist on four matches, since the
// cards are picked only on resolving and nothing is carried over from activation.
constexpr Passcode id = 17189677;

static Query reptiles(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsRace(RACE_REPTILE) && c.IsAbleToGrave();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetMatchingGroupCount(reptiles(call.tp)) >= 4;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(4, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Group found = Duel::GetMatchingGroup(reptiles(call.tp));
  // The count is taken again because the Deck can change in between; with 3 matches left, none are
  // sent.
  if (found.size() < 4) return;
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, found, 4), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCost(Cost::DiscardOther())
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17189677
