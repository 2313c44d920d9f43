// Once per turn: you can send 1 Elementsaber monster from your hand to the Graveyard; add 1
// Elementsaber or Elemental Lord monster of another name than this from your Deck to your hand.
// Once per turn, if this card is in the Graveyard: you can declare 1 Attribute; this card becomes
// that Attribute until the end of this turn.
#include "families/elementsaber.h"

namespace c19036557 {

constexpr Passcode id = 19036557;

static bool thfilter(Card c) {
  return c.IsMonster() && !c.IsCode(id) &&
         (c.IsSetCard(SET_ELEMENTSABER) || c.IsSetCard(SET_ELEMENTAL_LORD)) && c.IsAbleToHand();
}

// The cost may not take the last card that the search could find.
static bool leaves_a_search(const Call& call, Card cost) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Except(cost).Where(thfilter));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .SetCountLimit(1)
      .SetCost(elementsaber::DeckCost(leaves_a_search))
      .Register();

  elementsaber::AddAttributeChange(c, id);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {},
          .listed_series = {SET_ELEMENTSABER, SET_ELEMENTAL_LORD}};
}

}  // namespace c19036557
