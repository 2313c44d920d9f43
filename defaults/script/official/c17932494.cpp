// When this card is sent to the Graveyard: Level 2 or lower monsters you control gain 500 ATK.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c17932494 {

constexpr Passcode id = 17932494;

static bool low(Card c) { return c.IsLevelBelow(2); }

static void operation(const Call& call) {
  graveyard_arrivals::Boost(call, low, RESET_EVENT | RESETS_STANDARD);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17932494
