// At the start of the Damage Step, if this card attacks a face-down Defense Position monster:
// destroy that monster. During the End Phase of a turn in which this card destroyed a monster by
// battle: you can send this card to the Graveyard; Special Summon the next stage of its line from
// your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700077 {

constexpr Passcode id = 504700077;
constexpr Passcode kNext = 74591968;

static void initial_effect(Card c) {
  goat_lv::AddFaceDownStrike(c, id);
  goat_lv::AddLevelUpAfterBattle(c, id, kNext, 1);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 2,
          .LVset = Archetype{0x5f}};
}

}  // namespace c504700077
