// What the Iron Chain cards share.
#pragma once

#include "card_script.h"

namespace iron_chain {

inline bool IsMonster(Card c) { return c.IsSetCard(SET_IRON_CHAIN) && c.IsMonster(); }

}  // namespace iron_chain
