// This card gains 300 ATK for each Plant monster you control. Control of it cannot change.
#include "card_script.h"

namespace c20546916 {

constexpr Passcode id = 20546916;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_PLANT); }

static int atkval(Effect, Card c) {
  return 300 * Duel::GetMatchingGroupCount(Own(c.GetControler(), LOCATION_MZONE).Where(cfilter));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  SingleEffect(c, EFFECT_CANNOT_CHANGE_CONTROL).WhileIn(LOCATION_MZONE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20546916
