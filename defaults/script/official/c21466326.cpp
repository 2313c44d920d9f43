// If you have 30 or more cards in your Graveyard: inflict 3000 damage to the opponent.
#include "card_script.h"

namespace c21466326 {

constexpr Passcode id = 21466326;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_GRAVE) >= 30;
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).Does(action::DamageOpponent(3000)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21466326
