// If this card is sent from your hand to the Graveyard: you can Special Summon it.
#include "card_script.h"

namespace c14983497 {

constexpr Passcode id = 14983497;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(
          [](const Call& call) { return call.Handler().GetPreviousLocation() == LOCATION_HAND; })
      .Does(action::SummonSelf())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14983497
