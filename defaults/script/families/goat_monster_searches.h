// What the GOAT variants whose monsters add a card from the Deck to the hand share.
#pragma once

#include "families/goat.h"

namespace goat_monster_searches {

// "Add 1 card that passes the filter from your Deck to your hand", under the card's first
// description. It is offered even when the Deck holds no such card, and then shows the Deck.
inline Effect SearchDeck(Effect effect, Passcode id, Filter wanted) {
  return effect.SetDescription(aux::Stringid(id, 0))
      .Does(goat::Search(Yours(LOCATION_DECK, std::move(wanted))));
}

// The search, answering the card's Normal Summon and its Flip Summon.
inline void SearchOnSummon(Card c, Passcode id, Filter wanted) {
  SearchDeck(OptionalTrigger(c, EVENT_SUMMON_SUCCESS), id, std::move(wanted))
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

// The search, started whenever the card goes from the field to the Graveyard.
inline void SearchOnLeavingForGrave(Card c, Passcode id, Filter wanted) {
  SearchDeck(ForcedTrigger(c, EVENT_TO_GRAVE), id, std::move(wanted))
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); })
      .Register();
}

// The search as the card is flipped face-up.
inline void SearchOnFlip(Card c, Passcode id, Filter wanted) {
  SearchDeck(FlipEffect(c), id, std::move(wanted)).Register();
}

// Selects 1 card of the kind from your Deck. While the Graveyard is guarded you may add it to your
// hand (the card's first description asks); otherwise the Deck is shuffled and it is placed on top
// and shown. With none, the Deck is shown.
inline void StackOrAdd(const Call& call, Passcode id, Filter kind) {
  Card found = step::SelectOne(call.tp, aux::Stringid(id, 1),
                               Own(call.tp, LOCATION_DECK).Where(std::move(kind)));
  if (!found) {
    Duel::GoatConfirm(call.tp, LOCATION_DECK);
    return;
  }
  if (Duel::IsEnvironment(CARD_NECROVALLEY) && found.IsAbleToHand() &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    step::AddToHand(call.tp, found);
    return;
  }
  Duel::ShuffleDeck(call.tp);
  Duel::MoveSequence(found, 0);
  Duel::ConfirmDecktop(call.tp, 1);
}

}  // namespace goat_monster_searches
