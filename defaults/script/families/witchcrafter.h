// What the Witchcrafter cards share: the test of a face-up Witchcrafter monster, which their Spells
// ask for at the end of their controller's turn.
#pragma once

#include "card_script.h"

namespace witchcrafter {

inline bool Is(Card c) { return c.IsSetCard(SET_WITCHCRAFTER); }

inline bool ControlsFaceupMonster(Player tp) {
  return Duel::IsExistingMatchingCard(
      Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }));
}

// In your End Phase, while you control a face-up Witchcrafter monster.
inline bool InYourEndPhaseWithMonster(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && ControlsFaceupMonster(call.tp);
}

}  // namespace witchcrafter
