// What the Dream Mirror cards share: the two Field Spells that change what they do, and how they
// tell a summon by the family's own monster effects.
#pragma once

#include "card_script.h"

namespace dream_mirror {

inline bool FieldIsUp(Passcode field) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_ONFIELD).Where([field](Card c) { return c.IsFaceup() && c.IsCode(field); }));
}

// This card was Special Summoned by the effect of a Dream Mirror monster.
inline bool SummonedByTheFamily(const Call& call) {
  return call.re && call.re.IsMonsterEffect() && call.re.GetHandler().IsSetCard(SET_DREAM_MIRROR);
}

}  // namespace dream_mirror
