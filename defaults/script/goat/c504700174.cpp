// Once while this card is face-up on the field, during your opponent's turn, at the start of damage
// calculation, if this card is attacked: you can target the attacking monster; its ATK becomes 0
// during that damage calculation only.
#include "families/goat_battle_moments.h"

namespace c504700174 {

constexpr Passcode id = 504700174;

static void initial_effect(Card c) { goat_battle_moments::AddAttackerStopper(c, id); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700174
