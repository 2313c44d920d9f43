// What the Odd-Eyes cards share: the archetype test and the face-up Pendulum monsters of the Extra
// Deck, which several of them count, return or summon.
#pragma once

#include "card_script.h"

namespace odd_eyes {

inline bool Is(Card c) { return c.IsSetCard(SET_ODD_EYES); }

// The player's face-up cards in the Extra Deck that pass the filter.
inline Query FaceupInExtra(Player tp, Filter filter = {}) {
  return Own(tp, LOCATION_EXTRA).Where([filter](Card c) {
    return c.IsFaceup() && (!filter || filter(c));
  });
}

inline int CountFaceupPendulums(Player tp) {
  return Duel::GetMatchingGroupCount(FaceupInExtra(tp, &Card::IsPendulumMonster));
}

}  // namespace odd_eyes
