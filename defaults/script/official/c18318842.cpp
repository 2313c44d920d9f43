// Once per turn: discard 1 WATER monster to the Graveyard, then target 1 card on the field: return
// it to the hand.
#include "card_script.h"

namespace c18318842 {

constexpr Passcode id = 18318842;

static bool costfilter(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::DiscardToGrave(costfilter))
      .Does(action::ReturnTargetToHand(Anyones(LOCATION_ONFIELD)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18318842
