// Once per turn, when a Spell or Trap Card is activated (Quick Effect): you can send 1 Elementsaber
// monster from your hand to the Graveyard; negate the activation, and if you do, destroy that card.
// Once per turn, if this card is in the Graveyard: you can declare 1 Attribute; this card becomes
// that Attribute until the end of this turn.
#include "families/elementsaber.h"

namespace c18214905 {

constexpr Passcode id = 18214905;

static bool any_elementsaber(const Call&, Card) { return true; }

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(aux::CanNegateCard)
      .SetCost(elementsaber::DeckCost(any_elementsaber))
      .Register();

  elementsaber::AddAttributeChange(c, id);

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTSABER}};
}

}  // namespace c18214905
