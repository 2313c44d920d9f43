// CARD_POLYMERIZATION under a second passcode.
#include "card_script.h"

namespace c27847700 {

constexpr Passcode id = 27847700;

Module Load() { return {.id = id, .alias_of = CARD_POLYMERIZATION}; }

}  // namespace c27847700
