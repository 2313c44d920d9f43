// Unaffected by Spell effects. During your Standby Phase, unless this card was summoned or flipped
// face-up this turn: you can send this card to the Graveyard; Special Summon the next stage of its
// line from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700081 {

constexpr Passcode id = 504700081;
constexpr Passcode kNext = 34088136;

static void initial_effect(Card c) {
  goat_lv::AddSpellImmunity(c, /*opposing_only=*/false);
  goat_lv::AddArrivalMark(c, id);
  goat_lv::AddLevelUp(
      c, id, {.next = kNext, .condition = goat_lv::OwnTurnUnmarked(id), .stage_mark = kNext});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 1,
          .LVset = Archetype{0x5d}};
}

}  // namespace c504700081
