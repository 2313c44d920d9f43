// The one search for subsets of cards, behind group selections and all material checks.
#pragma once

#include "script_api.h"

// Which selections from a pool are wanted. The checks must not depend on the order of the cards.
//
// A check that can fail for every selection from a large pool has to help the search: with a
// `hopeless` Verdict, with `viable` or with `kind`. A search that runs away is a ScriptError.
struct Pick {
  int min = 1;
  int max = 0;            // 0: as min
  GroupCheck check = {};  // of a whole selection; it also sees those still short of `min`
  // Of a partial selection: false when no selection that holds it can pass. It prunes the search.
  GroupCheck viable = {};
  // Cards of equal kind are alike to both checks, so that only one of them need be tried.
  std::optional<Measure> kind = {};
  Group required = {};  // cards that every selection holds; they count towards the bounds
  // Only for a selection by a player:
  StringId hint = STRING_NONE;
  GroupCheck finish = {};  // must also hold for the player to stop early
  GroupCheck stop = {};    // ends the selection as soon as it holds for a valid one
  bool cancelable = false;
};

namespace aux {

// Whether some selection from the pool is valid. A search that runs away is reported at `where`.
bool CanSelectGroup(const Group& pool, const Pick& pick, SourceLine where = SourceLine::Here());
// The player picks one card at a time, and is never offered one that cannot lead to a valid
// selection. Empty when there is none, or the player cancels.
Group SelectUnselectGroup(Player chooser, const Group& pool, const Pick& pick,
                          SourceLine where = SourceLine::Here());

// ---- Group checks. Given directly as `check` or `viable`, they tell the search their own `kind`.
// Once the selection has left the field, the player has that many free Main Monster Zones.
GroupCheck ChkfMMZ(Player player, int zones = 1);
// Of the total of a measure that no card has below 0: `holds(total, selection)`. A total past
// `most` fails, and so does every selection that holds it. `reads` is all else of a card that
// `holds` looks at, such as FieldPlace for the zones that the selection frees.
GroupCheck SumCheck(
    Measure measure, int most, std::function<bool(int, const Group&)> holds,
    Measure reads = [](Card) { return 0; });
// Where on the field a card lies, and -1 elsewhere.
std::int64_t FieldPlace(Card card);
Verdict dncheck(const Group& selection);  // different names
GroupCheck dpcheck(Measure property);     // different values

// One bit for each of the archetypes that a card belongs to, for CheckDifferentPropertyBinary.
Measure PropertyTableFilter(std::vector<Archetype> archetypes);

}  // namespace aux
