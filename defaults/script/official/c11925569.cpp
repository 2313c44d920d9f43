// When your opponent Special Summons a monster: Special Summon 1 Dinosaur monster from your hand.
#include "card_script.h"

namespace c11925569 {

constexpr Passcode id = 11925569;

// Who controls the summoned monsters is kept as the summon ends: one that has moved on since, as
// the cost of its own trigger say, no longer tells who controlled it as it was summoned.
static bool controlled_by_opponent(Card c, Player tp) { return c.IsControler(tp.Opponent()); }

// Its controller is what an effect may change while it stays where the summon left it: one that has
// not moved since is asked again as the Trap is offered.
static bool still_theirs(const Call& call) {
  Group unmoved = step::KeptEventCards(call, call.eg);
  return step::CountKeptEventCards(call) > unmoved.size() ||
         unmoved.IsExists([opponent = call.Opponent()](Card c) { return c.IsControler(opponent); });
}

static bool condition(const Call& call) { return still_theirs(call); }

static void initial_effect(Card c) {
  Effect call_dinosaur = Activation(c, EVENT_SPSUMMON_SUCCESS)
                             .SetCondition(condition)
                             .Does(action::Summon(Yours(
                                 LOCATION_HAND, [](Card c) { return c.IsRace(RACE_DINOSAUR); })))
                             .Register();
  step::KeepEventCardsFor(call_dinosaur, controlled_by_opponent);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11925569
