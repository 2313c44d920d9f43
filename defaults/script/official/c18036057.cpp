// If this card attacks a Defense Position monster, inflict piercing battle damage. If this card
// inflicts battle damage to your opponent: draw 1 card.
#include "card_script.h"

namespace c18036057 {

constexpr Passcode id = 18036057;

static bool drcon(const Call& call) { return call.ep != call.tp; }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(action::Draw(1)))
      .SetCondition(drcon)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18036057
