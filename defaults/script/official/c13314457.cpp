// If this card is sent from the field to the Graveyard: WATER monsters you control gain 500 ATK
// until the end of this turn.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c13314457 {

constexpr Passcode id = 13314457;

static bool water(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static void operation(const Call& call) {
  graveyard_arrivals::Boost(call, water, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(graveyard_arrivals::WasOnField)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13314457
