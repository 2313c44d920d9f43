// Monsters Summoned from the Deck have their effects negated, and cannot activate effects or
// declare an attack.
#include "card_script.h"

namespace c26257572 {

constexpr Passcode id = 26257572;

static bool from_deck(Effect, Card c) { return c.IsSummonLocation(LOCATION_DECK); }

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_TRIGGER)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(from_deck)
      .RegisterWithClones({EFFECT_DISABLE, EFFECT_CANNOT_ATTACK_ANNOUNCE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26257572
