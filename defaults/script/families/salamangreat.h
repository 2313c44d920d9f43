// What the Salamangreat cards share: the tests of the archetype and the lock to FIRE monsters that
// comes with their searches and revivals.
#pragma once

#include "card_script.h"

namespace salamangreat {

inline bool Is(Card c) { return c.IsSetCard(SET_SALAMANGREAT); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsLink(Card c) { return Is(c) && c.IsLinkMonster(); }

// "For the rest of this turn, you cannot Special Summon monsters, except FIRE monsters."
inline Effect LockToFire(const Call& call, StringId description) {
  return step::LockSpecialSummons(
      call, [](Card c) { return c.IsAttributeExcept(ATTRIBUTE_FIRE); }, description);
}

}  // namespace salamangreat
