// When this card destroys an opponent's monster by battle and sends it to the Graveyard: inflict
// 400 damage to your opponent.
#include "card_script.h"

namespace c17706537 {

constexpr Passcode id = 17706537;

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdogcon)
      .Does(action::DamageOpponent(400))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17706537
