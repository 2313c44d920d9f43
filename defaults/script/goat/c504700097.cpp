// Each time a face-up Beast monster is destroyed: this card gains 500 ATK.
#include "families/goat_battle_watchers.h"

namespace c504700097 {

constexpr Passcode id = 504700097;

static void initial_effect(Card c) {
  goat_battle_watchers::AddTypeWatcher(c, id, RACE_BEAST, /*own=*/false);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700097
