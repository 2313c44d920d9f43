// The one search for subsets of cards, behind group selections and all material checks.
#pragma once

#include "script_api.h"

// Which selections from a pool are wanted.
struct Pick {
  int min = 1;
  int max = 0;            // 0: as min
  GroupCheck check = {};  // of a whole selection
  // Of a partial selection: false when no selection that holds it can pass. It prunes the search.
  GroupCheck viable = {};
  Group required = {};  // cards that every selection holds
  // Only for a selection by a player:
  StringId hint = STRING_NONE;
  GroupCheck finish = {};  // must also hold for the player to stop early
  GroupCheck stop = {};    // ends the selection as soon as it holds for a valid one
  bool cancelable = false;
};

namespace aux {

// Whether some selection from the pool is valid.
bool CanSelectGroup(const Group& pool, const Pick& pick);
// The player picks one card at a time, and is never offered one that cannot lead to a valid
// selection. Empty when there is none, or the player cancels.
Group SelectUnselectGroup(Player chooser, const Group& pool, const Pick& pick);

}  // namespace aux
