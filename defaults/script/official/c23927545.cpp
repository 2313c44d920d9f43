// This card gains 100 ATK for each monster your opponent controls.
#include "card_script.h"

namespace c23927545 {

constexpr Passcode id = 23927545;

static int boost(Effect, Card c) {
  return 100 * Duel::GetFieldGroupCount(c.GetControler(), LOCATION_NONE, LOCATION_MZONE);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(boost).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23927545
