// When an opponent's monster declares an attack while they control 3 or more face-up Attack
// Position monsters: destroy all Attack Position monsters they control.
#include "card_script.h"

namespace c21481146 {

constexpr Passcode id = 21481146;

static bool filter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK); }

static bool condition(const Call& call) {
  return aux::InOpponentsTurn(call) &&
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(filter), 3);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(condition)
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, &Card::IsAttackPos)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21481146
