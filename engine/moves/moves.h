// Cards changing place.
#pragma once

#include "state.h"

namespace engine {

struct MoveState {
  Group operated;
  Effects replacing;  // replacements that are running, and so cannot answer their own moves

  // ---- Until the next ShuffleWhatIsDue()
  PerPlayer<bool> deck_due;
  bool keep_deck_order = false;
  Cards excavated;      // seen or put at an end of a Deck, which tells nothing about the rest of it
  Cards added_to_hand;  // other than by drawing, and not yet shown
};

// The one road of every change of location, whoever decided on it: keeps the previous place and
// properties, resets effects, ends relations, equips and counters, disposes of Xyz materials,
// gives new field ids, and raises EVENT_MOVE, EVENT_LEAVE_FIELD and EVENT_LEAVE_GRAVE where they
// apply. The caller sets card->cause before, and STATUS_EFFECT_ENABLED and its own events after.
// A move within the Monster Zones or within the Spell & Trap Zones (a change of zone or of control)
// keeps all that the card has. `host` is for LOCATION_OVERLAY.
void Relocate(Card card, Place to, Card host = {});

// Makes them the operated group, and counts them.
int SetOperated(Cards cards);

// Of the monsters that lost a battle, whose cause is set, those that no
// EFFECT_INDESTRUCTABLE_COUNT, substitute or replacement saves.
Cards ConfirmBattleDestruction(Cards cards);
// Sends them away, with redirects and the events of a destruction.
void SendBattleDestroyed(Cards cards);

// Shuffles the Decks that were searched, shown whole or taken from since the last call. A hand is
// shuffled only when an effect asks for it: showing its cards or adding to it leaves its order.
void ShuffleWhatIsDue();
// Notes that cards of a Deck were seen, so that the Deck is due for a shuffle.
void NoteSeen(const Group& cards);
// The cards were shown: EVENT_TOHAND_CONFIRM, for those that were just added to a hand.
void NoteShown(const Group& cards);

}  // namespace engine
