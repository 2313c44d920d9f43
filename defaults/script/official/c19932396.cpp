// Return 1 Tribute Summoned Steelswarm monster you control to the hand; draw 1 card.
#include "families/lswarm.h"

namespace c19932396 {

constexpr Passcode id = 19932396;

static void initial_effect(Card c) {
  // The player and the count go with the link, though the draw targets no player.
  Activation(c)
      .SetCost(lswarm::ReturnTributedCost)
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STEELSWARM}};
}

}  // namespace c19932396
