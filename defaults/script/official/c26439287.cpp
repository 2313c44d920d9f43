// This card's name becomes CARD_CYBER_DRAGON while it is on the field.
#include "families/cyber_dragon.h"

namespace c26439287 {

constexpr Passcode id = 26439287;

static void initial_effect(Card c) { cyber_dragon::TakeName(c, LOCATION_MZONE); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26439287
