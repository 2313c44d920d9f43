// Each time a face-up Winged Beast monster you control is destroyed: this card gains 500 ATK.
#include "families/goat_battle_watchers.h"

namespace c504700151 {

constexpr Passcode id = 504700151;

static void initial_effect(Card c) {
  goat_battle_watchers::AddTypeWatcher(c, id, RACE_WINGEDBEAST, /*own=*/true);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700151
