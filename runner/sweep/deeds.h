// The generic things that made-up cards do, so that the subject has something to answer.
#pragma once

#include "dice.h"

namespace runner {

struct Deed {
  std::vector<EventCode> causes;
  // Sets the effect's category and callbacks. One that picks cards tends to look in `near`.
  std::function<void(Effect effect, Dice& dice, Location near)> fit;
  EventCode answers = EVENT_NONE;  // it only makes sense in response to this
};

const std::vector<Deed>& Deeds();

// A card that re-applies one effect of a Spell or Trap's activation calls its operation with one
// further argument that names that effect, and runs neither its cost nor its target first: 1 for
// its Life Point gain, 2 for its damage. Empty when the call names none, 0 when it names something
// else.
std::optional<int> AppliedPart(const Call& call);
// The category of the effect that the number of `AppliedPart` names.
Category CategoryOfPart(int part);
// Deeds that change a rule for the turn, which would upset every other card's board: only for a
// subject that answers what they cause.
const std::vector<Deed>& RuleDeeds();

}  // namespace runner
