// When a monster you control is destroyed by battle and sent to the Graveyard: you can Special
// Summon this card from your hand. When this card is changed from Defense Position to face-up
// Attack Position: you can Special Summon 1 Nordic Beast monster from your Deck in Defense
// Position, except a card with this card's name. You can use this effect only once per turn.
#include "families/nordic.h"

namespace c14677495 {

constexpr Passcode id = 14677495;

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsLocation(LOCATION_GRAVE) && c.IsPreviousControler(tp); });
}

static bool deckcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPosition(POS_FACEUP_ATTACK) && c.IsPreviousPosition(POS_DEFENSE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(deckcon)
      .Does(action::Summon(Yours(LOCATION_DECK,
                                 [](Card t) {
                                   return t.IsSetCard(SET_NORDIC_BEAST) && t.IsMonster() &&
                                          !t.IsCode(id);
                                 }),
                           {.position = POS_FACEUP_DEFENSE}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NORDIC_BEAST}};
}

}  // namespace c14677495
