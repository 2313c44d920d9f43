// When this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// Special Summon 1 FIRE monster with 200 or less DEF from your Deck, except a copy of this card.
#include "card_script.h"

namespace c23297235 {

constexpr Passcode id = 23297235;

static bool filter(Card c) {
  return c.IsDefenseBelow(200) && c.IsAttribute(ATTRIBUTE_FIRE) && c.GetCode() != id;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdogcon)
      .Does(action::Summon(Yours(LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23297235
