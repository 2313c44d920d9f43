// What the Drytron cards share: the family's filters, and the Ritual Summon that measures ATK
// instead of Levels.
#pragma once

#include "card_script.h"

namespace drytron {

inline bool IsDrytron(Card c) { return c.IsSetCard(SET_DRYTRON); }
inline bool IsFaceupDrytron(Card c) { return c.IsFaceup() && IsDrytron(c); }
inline bool IsFaceupDrytronMonster(Card c) { return IsFaceupDrytron(c) && c.IsMonster(); }
inline bool HasAttack(Card c) { return c.GetAttack() > 0; }

// A Ritual Monster that passes `monster`, from the hand or the Graveyard, for Machine Tributes
// whose ATK makes up its own.
inline Ritual::Options ByAttack(Filter monster) {
  return {.filter = [monster](Card c) { return HasAttack(c) && monster(c); },
          .lvfunc = &Card::GetAttack,
          .requirementfunc = &Card::GetAttack,
          .location = LOCATION_HAND | LOCATION_GRAVE,
          .matfilter = [](Card c) { return c.IsRace(RACE_MACHINE) && HasAttack(c); }};
}

}  // namespace drytron
