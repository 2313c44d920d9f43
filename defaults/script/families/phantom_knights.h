// What the Phantom Knights cards share: which cards belong to them, and the rule that the monsters
// they bring back are banished when they leave the field.
#pragma once

#include "card_script.h"

namespace phantom_knights {

inline bool IsMonster(Card c) { return c.IsSetCard(SET_THE_PHANTOM_KNIGHTS) && c.IsMonster(); }
inline bool IsSpellTrap(Card c) { return c.IsSetCard(SET_PHANTOM_KNIGHTS) && c.IsSpellTrap(); }
// A Phantom Knights monster, or a Phantom Knights Spell or Trap.
inline bool IsCard(Card c) { return IsMonster(c) || IsSpellTrap(c); }

}  // namespace phantom_knights
