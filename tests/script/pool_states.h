// The states that some cards' group selections need before they can run, which no board of the
// check of the scripts makes by itself: an earlier choice or label, an attack under way, a rule
// that binds a player, cards that stand in a relation to one another. Each is laid on one of the
// check's boards, just before the card's effect runs over it, and the check fails as it does on the
// boards alone where a selection gives up.
#pragma once

#include <functional>
#include <vector>

#include "printed_data.h"
#include "script_api.h"

// What a state may change before the effect runs.
struct PoolStage {
  Card card;      // the card, laid where the board puts it
  Effect effect;  // the effect that then runs
  Call& call;     // the call that the effect's callbacks get; its event may be changed
  // The link's targets as its operation runs, where its own target chose none; empty for the
  // event's cards.
  Group& targets;
  // A new card of the given data, laid at the place given, face-up unless the place hides it.
  std::function<Card(Player, Location, const PrintedData&)> lay;
  // A new card of a scripted code, laid likewise.
  std::function<Card(Player, Location, Passcode)> lay_card;
  // Moves a card already in the duel.
  std::function<void(Card, Player, Location, Position)> move;
};

struct PoolState {
  Passcode card;
  int effect;  // from 1, in order of creation, as the check's faults count them
  int board;   // which of the check's boards, from 0
  std::function<void(PoolStage&)> prepare;
  std::uint64_t seed = 0;  // of the players' choices at will; 0 keeps the board's
};

// The states of all the cards, gathered from the files that register them.
std::vector<PoolState>& PoolStates();

// Registers states, from a file of its own: `const bool registered = RegisterPoolStates({...});`.
bool RegisterPoolStates(std::vector<PoolState> states);
