// What the Sylvan cards share: the excavation of the top card of their controller's Deck, where a
// Plant goes to the Graveyard and any other card to the bottom of the Deck, and the effects that
// answer their own card being excavated to the Graveyard.
#pragma once

#include "card_script.h"

namespace sylvan {

inline bool IsPlant(Card c) { return c.IsRace(RACE_PLANT); }

// Every excavation asks first whether the player could send a card of the Deck to the Graveyard.
inline bool CanExcavate(const Call& call) { return Duel::IsPlayerCanDiscardDeck(call.tp, 1); }

// The probe of an excavation that declares nothing.
inline bool ExcavationTarget(const Call& call) { return !call.IsProbe() || CanExcavate(call); }

// Reveals the top `count` cards of the player's Deck to both players and gives them back.
inline Group Excavate(Player player, int count) {
  Duel::ConfirmDecktop(player, count);
  return Duel::GetDecktopGroup(player, count);
}

// Sends excavated cards to the Graveyard, marked as excavated. Returns how many went.
inline int SendExcavated(const Group& cards) {
  Duel::DisableShuffleCheck();
  return Duel::SendtoGrave(cards, REASON_EFFECT | REASON_EXCAVATE);
}

// Excavate the top card of your Deck: a Plant goes to the Graveyard, any other card to the bottom
// of the Deck.
inline void ExcavatePlant(const Call& call) {
  if (!CanExcavate(call)) return;
  Card top = Excavate(call.tp, 1).GetFirst();
  if (!top) return;
  if (IsPlant(top)) {
    SendExcavated(top);
  } else {
    Duel::MoveSequence(top, SEQ_DECKBOTTOM);
  }
}

// The condition of a trigger of this card that answers its excavation from the Deck to the
// Graveyard, by whichever card's effect.
inline bool WasExcavated(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_DECK) && c.IsReason(REASON_EXCAVATE);
}

}  // namespace sylvan
