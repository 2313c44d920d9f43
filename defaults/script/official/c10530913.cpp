// If a Sylvan monster is sent to the Graveyard while this card is in your hand: you can Special
// Summon this card. Once per turn: you can excavate the top card of your Deck; if it is a Plant
// monster, send it to the Graveyard. Otherwise, place it on the bottom of your Deck. If this card
// is excavated from the Deck and sent to the Graveyard by a card effect: you can target 1 Sylvan
// Spell or Trap in your Graveyard; add it to your hand.
#include "families/sylvan.h"

namespace c10530913 {

constexpr Passcode id = 10530913;

static bool spcon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsSetCard(SET_SYLVAN) && c.IsMonster(); });
}

static bool recovered(Card c) { return c.IsSetCard(SET_SYLVAN) && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetTarget(sylvan::ExcavationTarget)
      .SetOperation(sylvan::ExcavatePlant)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, recovered)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(sylvan::WasExcavated)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SYLVAN}};
}

}  // namespace c10530913
