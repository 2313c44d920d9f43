// Send 1 face-up non-Effect Monster you control to the Graveyard: draw 2 cards.
#include "card_script.h"

namespace c18756904 {

constexpr Passcode id = 18756904;

static bool cfilter(Card c) { return c.IsFaceup() && !c.IsType(TYPE_EFFECT); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(Cost::ToGrave(Yours(LOCATION_MZONE, cfilter)))
      .Does(action::Draw(2))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18756904
