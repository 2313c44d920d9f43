// If this card you control is destroyed by your opponent's card and sent to the Graveyard: shuffle
// it into the Deck. If this card is flipped face-up: you can target 1 Madolche Spell/Trap in your
// Graveyard; add it to your hand.
#include "families/madolche.h"

namespace c26016357 {

constexpr Passcode id = 26016357;

static bool thfilter(Card c) { return madolche::Is(c) && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  madolche::AddReturnRule(c, id);

  OptionalTrigger(c, EVENT_FLIP)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c26016357
