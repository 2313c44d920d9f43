// If this face-up card leaves the field, except to the Deck: you can target 1 Field Spell in your
// Graveyard; add it to your hand.
#include "card_script.h"

namespace c24419823 {

constexpr Passcode id = 24419823;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return !c.IsLocation(LOCATION_DECK) && c.IsPreviousPosition(POS_FACEUP);
}

static bool thfilter(Card c) { return c.IsType(TYPE_FIELD); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24419823
