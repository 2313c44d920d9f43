// This card gains 500 ATK for each copy of its companion that you control.
#include "card_script.h"

namespace c20394040 {

constexpr Passcode id = 20394040;
constexpr Passcode kCompanion = 40453765;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsCode(kCompanion); }

static int atkval(Effect, Card c) {
  return 500 * Duel::GetMatchingGroupCount(Own(c.GetControler(), LOCATION_MZONE).Where(cfilter));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCompanion}}; }

}  // namespace c20394040
