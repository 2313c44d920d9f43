// Once per turn: discard 1 card; Special Summon the monster that this card names from your Deck.
#include "card_script.h"

namespace c21362970 {

constexpr Passcode id = 21362970;
constexpr Passcode kSummoned = 94878265;

static bool spfilter(Card c) { return c.IsCode(kSummoned); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::Discard())
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSummoned}}; }

}  // namespace c21362970
