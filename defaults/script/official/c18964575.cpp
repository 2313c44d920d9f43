// When an opponent's monster declares a direct attack: you can discard this card; negate the
// attack, then end the Battle Phase.
#include "card_script.h"

namespace c18964575 {

constexpr Passcode id = 18964575;

static void activate(const Call& call) {
  if (Duel::NegateAttack()) {
    Duel::SkipPhase(call.Opponent(), PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::OpponentAttacksDirectly)
      .SetCost(Cost::SelfDiscard)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18964575
