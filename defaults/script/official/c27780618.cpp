// If this card is Normal or Special Summoned: you can send 1 HERO monster from your Deck to the
// Graveyard. You can only use this effect of this card's name once per turn. Once per turn: you can
// banish 1 HERO monster from your Graveyard; add 1 CARD_POLYMERIZATION from your Deck to your hand.
#include "families/hero.h"

namespace c27780618 {

constexpr Passcode id = 27780618;

static bool polymerization(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(
          action::SendToGrave(Yours(LOCATION_DECK, hero::IsMonster), action::Chosen::kForNoPlayer))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(hero::BanishCost())
      .Does(action::Search(Yours(LOCATION_DECK, polymerization), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_POLYMERIZATION},
          .listed_series = {SET_HERO}};
}

}  // namespace c27780618
