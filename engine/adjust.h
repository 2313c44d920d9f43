// Positions, control, equip cards, and the checks that keep the field legal.
#pragma once

#include "state.h"

namespace engine {

struct FieldState {
  Cards equip_steps;  // equipped, and waiting for Duel::EquipComplete()
  PerPlayer<Card> shown_deck_top;
  bool adjusting = false;
  bool adjust_again = false;
};

// The card came to a Monster Zone from `from`, which is not one.
void NoteMonsterArrival(Card card, const Place& from);

// Turns a card on the field face-down and makes it forget what a face-down card does not keep.
void TurnFaceDown(Card card);
// Puts a Trap Monster back into a Spell & Trap Zone, or into the Graveyard when none is free.
void ReturnTrapMonster(Card card, Position position);

// Ends the card's bond with the monster that it is equipped to.
void Unequip(Card equip);

// EVENT_DETACH_MATERIAL, for the monsters that these cards were under before they moved.
void RaiseDetaching(const Cards& moved);

// The steps of Adjust(). Each is true when it changed something.
bool EnforceControl();
bool EnforceEquips();
bool EnforcePositions();

// Applies what follows from the state of the duel until nothing more does: negation, control,
// lost equip targets, self-destruction, uniqueness, forced positions, EVENT_ADJUST, and the
// winning conditions. Throws DuelOver when the duel has ended.
void Adjust();

}  // namespace engine
