// When Normal Summoned: place 3 counters on this card. It cannot be destroyed by battle. At the end
// of each Damage Step in which it battled: remove 1 counter from it, or, if it has none, destroy
// it.
#include "families/counter_monsters.h"

namespace c14148099 {

constexpr Passcode id = 14148099;

static void initial_effect(Card c) { counter_monsters::AddBattleBudget(c, id, 3); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14148099
