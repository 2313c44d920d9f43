// Cannot be used as Synchro Material, except for the Synchro Summon of a Majestic monster.
#include "families/majestic.h"

namespace c21159309 {

constexpr Passcode id = 21159309;

static void initial_effect(Card c) { majestic::AddSynchroLimit(c); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAJESTIC}};
}

}  // namespace c21159309
