// When this card attacks or is attacked, once per battle: your opponent draws 1 card and shows it
// to you. If it is a monster, the turn player's Battle Phase ends; if a Spell, this attacking card
// can attack directly instead; if a Trap, change this card to Defense Position.
#include "families/neo_spacian.h"

namespace c17732278 {

constexpr Passcode id = 17732278;

static void initial_effect(Card c) {
  neo_spacian::AddBattleDraw(c, id, {.opponent_draws = true, .apart = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17732278
