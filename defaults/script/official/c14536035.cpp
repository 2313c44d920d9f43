// You can Special Summon this card from your hand by discarding 1 Level 5 or higher DARK monster.
// Once per turn: discard 1 DARK monster; send 1 DARK monster from your Deck to the Graveyard.
#include "card_script.h"

namespace c14536035 {

constexpr Passcode id = 14536035;

static bool is_dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }
static bool spfilter(Card c) { return c.IsLevelAbove(5) && is_dark(c); }

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Discard(spfilter))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(Cost::Discard(is_dark))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, is_dark)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14536035
