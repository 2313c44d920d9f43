// What the White Forest cards share: the Spell or Trap card sent from the hand or field to pay for
// their effects.
#pragma once

#include "card_script.h"

namespace white_forest {

inline bool Is(Card c) { return c.IsSetCard(SET_WHITE_FOREST); }

// The Spells and Traps of the hand and field, which their costs send to the Graveyard.
inline Query Fuel(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
}

}  // namespace white_forest
