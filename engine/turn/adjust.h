// What follows from the state of the duel without anybody acting.
#pragma once

#include "state.h"

namespace engine {

struct AdjustState {
  PerPlayer<Card> shown_deck_top;
  bool adjusting = false;
  bool adjust_again = false;
};

// Applies what follows from the state of the duel until nothing more does: negation, control,
// lost equip targets, self-destruction, uniqueness, forced positions, EVENT_ADJUST, and the
// winning conditions. Returns at once when the duel has ended (HasEnded()), and does nothing then.
void Adjust();

}  // namespace engine
