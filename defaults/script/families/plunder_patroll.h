// What the Plunder Patroll cards share.
#pragma once

#include "card_script.h"

namespace plunder_patroll {

inline bool Is(Card c) { return c.IsSetCard(SET_PLUNDER_PATROLL); }

// Whether a Plunder Patroll card is equipped to the monster: what unlocks its stronger options.
inline bool IsEquippedWithOne(Card monster) { return monster.GetEquipGroup().IsExists(Is); }

inline bool ControlsFaceupMonster(Player tp) {
  return Duel::IsExistingMatchingCard(
      Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && Is(c); }));
}

// "Discard 1 Plunder Patroll card".
inline Callback DiscardCost() { return Cost::Discard(Is); }

}  // namespace plunder_patroll
