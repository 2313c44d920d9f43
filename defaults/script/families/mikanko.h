// What the Mikanko cards share: their archetype, and the monsters that wear an equip card.
#pragma once

#include "card_script.h"

namespace mikanko {

inline bool Is(Card c) { return c.IsSetCard(SET_MIKANKO); }
inline bool IsEquipped(Card c) { return c.GetEquipCount() > 0; }

}  // namespace mikanko
