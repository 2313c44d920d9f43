// What the Cyber Dragon cards share.
#pragma once

#include "card_script.h"

namespace cyber_dragon {

inline bool IsCyberDragon(Card c) { return c.IsCode(CARD_CYBER_DRAGON); }
inline bool IsFaceupCyberDragon(Card c) { return c.IsFaceup() && IsCyberDragon(c); }
inline bool IsNotMachine(Card c) { return !c.IsRace(RACE_MACHINE); }

// This card is named CARD_CYBER_DRAGON while it is in those places.
inline void TakeName(Card c, Location range) {
  SingleEffect(c, EFFECT_CHANGE_CODE).WhileIn(range).SetValue(CARD_CYBER_DRAGON).Register();
}

}  // namespace cyber_dragon
