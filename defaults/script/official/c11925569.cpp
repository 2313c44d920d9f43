// When your opponent Special Summons a monster: Special Summon 1 Dinosaur monster from your hand.
#include "card_script.h"

namespace c11925569 {

constexpr Passcode id = 11925569;

// Who controls the summoned monsters is kept as the summon ends: one that has moved on since, as
// the cost of its own trigger say, no longer tells who controlled it as it was summoned. It is what
// an effect may change while a monster stays where the summon left it: one that has not moved since
// is asked as the Trap is offered.
static bool summoned(Card, Player) { return true; }

static bool controlled_by_opponent(Card c, Player tp) { return c.IsControler(tp.Opponent()); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

static void initial_effect(Card c) {
  Effect call_dinosaur = Activation(c, EVENT_SPSUMMON_SUCCESS)
                             .SetCondition(condition)
                             .Does(action::Summon(Yours(
                                 LOCATION_HAND, [](Card c) { return c.IsRace(RACE_DINOSAUR); })))
                             .Register();
  step::KeepEventCardsFor(call_dinosaur, summoned, controlled_by_opponent);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11925569
