// Whether two cards are copies that nothing can tell apart, so that what is asked of one may be
// answered for both.
#pragma once

#include "state.h"

namespace engine {

// The same card in the same state, each with effects of its own that match the other's one for
// one. Only their identity and their place in a pile differ: neither lies on the field, neither
// has flags, counters, relations or materials, and no script can hold either apart: it has not read
// their field ids since they were renewed or kept them in a label. What is found for two cards is
// kept until either is written to (`NoteWriteTo`).
bool AreLikeCopies(Card a, Card b);

// `effect`'s counterpart on `copy`, a like copy of its card; empty when it has none.
Effect CounterpartOn(Card copy, Effect effect);

}  // namespace engine
