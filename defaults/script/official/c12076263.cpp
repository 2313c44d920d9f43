// Once while face-up on the field: you can have this card gain 600 ATK and 2 Levels until the end
// of this turn.
#include "families/wind_up.h"

namespace c12076263 {

constexpr Passcode id = 12076263;

static void initial_effect(Card c) { wind_up::AddBoost(c, id, 600, 2); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12076263
