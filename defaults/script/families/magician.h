// What the Magician cards share: which cards count as Magician Pendulum monsters, and the test of
// another Magician card in the player's Pendulum Zone.
#pragma once

#include "card_script.h"

namespace magician {

inline bool IsPendulumMagician(Card c) {
  return c.IsMonster() && c.IsSetCard(SET_MAGICIAN) && c.IsType(TYPE_PENDULUM);
}

// Its player's other Pendulum Zone holds a Magician card.
inline bool BesideAnotherMagician(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_PZONE).Except(call.Handler()).Where([](Card p) {
        return p.IsSetCard(SET_MAGICIAN);
      }));
}

// The player's face-up cards in the Extra Deck that pass the filter.
inline Query FaceupInExtra(Player tp, Filter filter) {
  return Own(tp, LOCATION_EXTRA).Where([filter](Card c) { return c.IsFaceup() && filter(c); });
}

}  // namespace magician
