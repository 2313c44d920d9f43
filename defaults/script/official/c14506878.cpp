// FLIP: target 1 Level 4 monster in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c14506878 {

constexpr Passcode id = 14506878;

static bool filter(Card c) { return c.IsLevel(4); }

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(action::AddTargetToHand(Yours(LOCATION_GRAVE, filter))))
      .SetOperation(step::SendTargetsToHand)  // without showing it
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14506878
