// What the White Forest cards share: the Spell or Trap card sent from the hand or field to pay for
// their effects.
#pragma once

#include "card_script.h"

namespace white_forest {

inline bool Is(Card c) { return c.IsSetCard(SET_WHITE_FOREST); }

// The Spells and Traps of the hand and field that can be sent to the Graveyard as a cost.
inline Query Fuel(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_ONFIELD).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToGraveAsCost();
  });
}

}  // namespace white_forest
