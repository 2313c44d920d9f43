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
// Deeds that change a rule for the turn, which would upset every other card's board: only for a
// subject that answers what they cause.
const std::vector<Deed>& RuleDeeds();

}  // namespace runner
