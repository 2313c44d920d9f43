// What the Archfiend cards share.
#pragma once

#include "card_script.h"

namespace archfiend {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ARCHFIEND); }

// Archfiend cards of another name than `id`, that can be added to the hand.
inline Filter Searchable(Passcode id) {
  return [id](Card c) { return IsMember(c) && !c.IsCode(id) && c.IsAbleToHand(); };
}

// "Normal Summoned without Tributing": the least number of Tributes is 0, the monster's Level is
// 5 or more, and its controller has a Main Monster Zone free.
inline bool MayGoWithoutTributes(Card c, int min_tributes) {
  return min_tributes == 0 && c.GetLevel() > 4 && step::HasRoom(c.GetControler());
}

}  // namespace archfiend
