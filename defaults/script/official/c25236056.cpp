// Cannot be Normal Summoned or Set.
#include "card_script.h"

namespace c25236056 {

constexpr Passcode id = 25236056;

static void initial_effect(Card c) { c.EnableUnsummonable(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25236056
