// When this card destroys an opponent's monster by battle: you can make this card gain 1000 ATK.
#include "card_script.h"

namespace c28736826 {

constexpr Passcode id = 28736826;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdocon)
      .Does(action::GainAttack(1000))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28736826
