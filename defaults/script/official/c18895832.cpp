// Pay 1000 LP: banish all Machine monsters that the opponent controls or has in the Graveyard.
#include "card_script.h"

namespace c18895832 {

// Target and operation share one query for the opposing Machines, and each call builds the group
// afresh from the current field and Graveyard.
constexpr Passcode id = 18895832;

static bool rmfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_MACHINE) &&
         aux::SpElimFilter(c, {.faceup = true, .field_anyway = true});
}

static Group machines(Player tp) {
  return Duel::GetMatchingGroup(Opposing(tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rmfilter));
}

static bool target(const Call& call) {
  Group all = machines(call.tp);
  // The required count is the whole group's size, so with three matches, a single one that cannot
  // be banished blocks activation; an empty group does too.
  if (call.IsProbe()) return !all.empty() && all.IsExists(&Card::IsAbleToRemove, all.size());
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(all));
  return true;
}

static void activate(const Call& call) {
  // Queries again instead of reusing the declared group, so Machines that arrived after activation
  // are included.
  Duel::Remove(machines(call.tp), POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18895832
