// Once while face-up on the field: you can have this card gain 400 ATK and 1 Level until the end
// of this turn.
#include "families/wind_up.h"

namespace c12299841 {

constexpr Passcode id = 12299841;

static void initial_effect(Card c) { wind_up::AddBoost(c, id, 400, 1); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12299841
