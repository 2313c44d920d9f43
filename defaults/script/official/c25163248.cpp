// This card can be treated as 2 Tributes for the Tribute Summon of a Machine monster.
#include "families/chronomaly.h"

namespace c25163248 {

constexpr Passcode id = 25163248;

static bool for_machines(Effect, Card summoned) { return summoned.IsRace(RACE_MACHINE); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DOUBLE_TRIBUTE).SetValue(for_machines).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25163248
