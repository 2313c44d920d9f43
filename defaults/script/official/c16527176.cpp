// 1 EARTH Tuner + 1 or more EARTH non-Tuner monsters.
#include "families/naturia.h"

namespace c16527176 {

constexpr Passcode id = 16527176;

static void initial_effect(Card c) { naturia::AddEarthSynchro(c); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16527176
