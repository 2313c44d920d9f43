// When Normal Summoned: place 2 counters on this card. It cannot be destroyed by battle. At the end
// of each Damage Step in which it battled: call a coin toss, and if the call is wrong remove 1
// counter from it; or, if it has none, destroy it.
#include "families/counter_monsters.h"

namespace c15317640 {

constexpr Passcode id = 15317640;

static void initial_effect(Card c) {
  counter_monsters::AddBattleBudget(c, id, 2, counter_monsters::Loss::kOnWrongCall);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .toss_coin = true}; }

}  // namespace c15317640
