// FLIP: target 1 Trap in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c28933734 {

constexpr Passcode id = 28933734;

static void initial_effect(Card c) {
  FlipEffect(c)
      .Does(action::Forced(action::AddTargetToHand(Yours(LOCATION_GRAVE, &Card::IsTrap))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28933734
