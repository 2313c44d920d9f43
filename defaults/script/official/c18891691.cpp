// This card gains 500 ATK for each other Machine monster on the field.
#include "card_script.h"

namespace c18891691 {

constexpr Passcode id = 18891691;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_MACHINE); }

static int atkval(Effect, Card c) {
  return 500 * Duel::GetMatchingGroupCount(Both(LOCATION_MZONE).Where(cfilter).Except(c));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18891691
