// Banishing cards for a while.
#pragma once

#include "delayed_operations.h"

namespace aux {

// Banishes the cards until the delay ends; then its operation, by default DefaultFieldReturnOp,
// gets those still banished. Returns the effect that waits, or none when nothing was banished.
// POS_NONE keeps each card's face.
Effect RemoveUntil(const Group& cards, Reason reason, const Call& call, Delay delay,
                   Position position = POS_NONE);
// Returns the cards to the field. A player with too few zones picks which of them come back.
void DefaultFieldReturnOp(const Group& cards, const Call& call);

}  // namespace aux
