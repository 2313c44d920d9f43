// Discard this card: add 1 Gishki Ritual Spell from your Deck to your hand. This card can be the
// entire Tribute for the Ritual Summon of a WATER Ritual Monster.
#include "card_script.h"

namespace c29888389 {

constexpr Passcode id = 29888389;

static bool filter(Card c) { return c.IsSetCard(SET_GISHKI) && c.IsRitualSpell(); }

static bool water(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfDiscard)
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .Register();
  Ritual::AddWholeLevelTribute(c, water);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GISHKI}};
}

}  // namespace c29888389
