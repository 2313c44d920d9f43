// You can discard this card to the Graveyard: add 1 copy of the named Fusion Spell from your Deck
// to your hand. If there is none, show your Deck. This card can substitute for any 1 Fusion
// Material, in the hand, on the field or in the Graveyard.
#include "families/goat.h"

namespace c504700137 {

constexpr Passcode id = 504700137;

static bool thfilter(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

static bool subcon(Effect e) {
  return e.GetHandler().IsLocation(LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfDiscardToGrave)
      .Does(goat::Search(Yours(LOCATION_DECK, thfilter)))
      .Register();

  SingleEffect(c, EFFECT_FUSION_SUBSTITUTE).SetCondition(subcon).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c504700137
