// What the Eldlich cards share: the Golden Lord that strengthens their Traps, and the Trap monster
// forms they take.
#pragma once

#include "card_script.h"
#include "families/trap_monsters.h"

namespace eldlich {

inline bool ControlsGoldenLord(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_GOLDEN_LORD);
  }));
}

inline bool IsEldlixir(Card c) { return c.IsSetCard(SET_ELDLIXIR); }
inline bool IsGoldenLand(Card c) { return c.IsSetCard(SET_GOLDEN_LAND); }

}  // namespace eldlich
