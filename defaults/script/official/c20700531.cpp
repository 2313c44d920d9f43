// Cannot be destroyed by battle with a monster that has 1900 or more ATK.
#include "card_script.h"

namespace c20700531 {

constexpr Passcode id = 20700531;

static bool strong(Effect, Card opposing) { return opposing.GetAttack() >= 1900; }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(strong).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20700531
