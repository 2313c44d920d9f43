// When an opponent's monster declares an attack: banish all Defense Position monsters your opponent
// controls.
#include "card_script.h"

namespace c20522190 {

constexpr Passcode id = 20522190;

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(aux::InOpponentsTurn)
      .Does(action::BanishAll(Theirs(LOCATION_MZONE, &Card::IsDefensePos)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20522190
