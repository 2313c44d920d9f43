// When an opponent's monster declares an attack: target it; negate the attack, then end the Battle
// Phase.
#include "card_script.h"

namespace c14315573 {

constexpr Passcode id = 14315573;

static void activate(const Call& call) {
  if (step::NegateTargetsAttack(call)) step::EndBattlePhase(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(aux::InOpponentsTurn)
      .Does(action::NegateAttack())
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14315573
