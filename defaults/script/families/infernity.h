// What the Infernity cards share: the test of an empty hand, on which most of their effects turn.
#pragma once

#include "card_script.h"

namespace infernity {

inline bool Is(Card c) { return c.IsSetCard(SET_INFERNITY); }
inline bool HandIsEmpty(Player p) { return Duel::GetFieldGroupCount(p, LOCATION_HAND) == 0; }
// A condition: the player of the call holds no card in the hand.
inline bool YourHandIsEmpty(const Call& call) { return HandIsEmpty(call.tp); }

}  // namespace infernity
