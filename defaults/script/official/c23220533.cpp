// If this card is Normal Summoned: you can add 1 Starry Knight Spell or Trap from your Deck to your
// hand. You can banish this card from your Graveyard, then target 1 Starry Knight card in your
// Graveyard, except one of this card's name; Special Summon it. You can use each effect of this
// card's name once per turn.
#include "families/starry_knight.h"

namespace c23220533 {

constexpr Passcode id = 23220533;

static bool spell_or_trap(Card c) { return starry_knight::Is(c) && c.IsSpellTrap(); }

static bool revivable(Card c) { return starry_knight::Is(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, spell_or_trap)))
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revivable), {},
                                 action::Declared::kActivatingPlayer))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_STARRY_KNIGHT}};
}

}  // namespace c23220533
