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

}  // namespace runner
