// Operations that wait for a later phase, and then act on the cards that have stayed in place.
#pragma once

#include "script_api.h"

namespace aux {

struct Delay {
  Phase phase = PHASE_END;
  Passcode flag = 0;  // the code of the mark on the cards
  // Given the marked cards that have stayed in place.
  std::function<void(const Group& cards, const Call& call)> operation = {};
  // Asked once in each such phase. The labels of `call.e` are free for it to use.
  std::function<bool(const Group& cards, const Call& call)> condition = {};
  // RESET_PHASE with the phase, when not given. Only the phases that are played count: one that is
  // skipped, or lies in a skipped turn, neither uses the wait up nor wears out the marks.
  ResetFlags reset = RESET_NONE;
  int reset_count = 1;          // how many such phases it waits through at most
  StringId hint = STRING_NONE;  // shown on the cards
  StringId description = STRING_NONE;
};
// Marks the cards, and runs the operation once, in a later phase, for the call's player.
Effect DelayedOperation(const Group& cards, const Call& call, const Delay& delay);

// The condition of a delay "in that phase of the next turn", for a wait kept in turn `turn`: it
// holds in any later turn, so that a next turn that is skipped whole hands the phase on to the
// first turn after it that plays one.
std::function<bool(const Group& cards, const Call& call)> InNextTurn(int turn);

// A delay with no reset, for cards that the caller has marked with the flag `flag` and the label
// `mark`: in the first End Phase that is played, the operation runs for the player on those of
// them that still bear that mark, and the watcher then removes itself, as it does at an End Phase
// that finds none. An End Phase that is skipped hands the wait on to the next one that is played.
Effect AtEndPhaseWhileMarked(Card source, Player player, const Group& cards, Passcode flag,
                             int mark, void (*operation)(const Group& marked));

}  // namespace aux
