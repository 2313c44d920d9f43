// Send 1 face-up Continuous Trap you control to the Graveyard: draw 2 cards.
#include "card_script.h"

namespace c1073952 {

constexpr Passcode id = 1073952;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsContinuousTrap(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::ToGrave(Yours(LOCATION_ONFIELD, cfilter)))
      .Does(action::Draw(2))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1073952
