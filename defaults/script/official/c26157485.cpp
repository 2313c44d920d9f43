// Once per turn: you can send 1 face-up Iron Chain monster you control to the Graveyard; inflict
// 800 damage to your opponent.
#include "families/iron_chain.h"

namespace c26157485 {

constexpr Passcode id = 26157485;

static bool sent(Card c) { return c.IsFaceup() && iron_chain::IsMonster(c); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(Yours(LOCATION_MZONE, sent)))
      .Does(action::DamageOpponent(800))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IRON_CHAIN}};
}

}  // namespace c26157485
