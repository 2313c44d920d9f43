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
// winning conditions. Throws DuelOver when the duel has ended.
void Adjust();

}  // namespace engine
