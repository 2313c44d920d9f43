// Twice per turn: send 1 face-up Continuous card from your Spell & Trap Zone to the Graveyard; the
// opponent takes 500 damage.
#include "card_script.h"

namespace c114932 {

constexpr Passcode id = 114932;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsType(TYPE_CONTINUOUS); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(2)
      .SetCost(Cost::ToGrave(Yours(LOCATION_SZONE, cfilter)))
      .Does(action::DamageOpponent(500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c114932
