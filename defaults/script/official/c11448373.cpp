// Monsters destroyed by battle are shuffled into the Deck instead of going to the Graveyard.
#include "card_script.h"

namespace c11448373 {

constexpr Passcode id = 11448373;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_TO_GRAVE_REDIRECT)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget([](Effect, Card monster) { return monster.IsReason(REASON_BATTLE); })
      .SetValue(LOCATION_DECKSHF)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11448373
