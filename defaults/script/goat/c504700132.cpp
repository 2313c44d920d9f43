// Control of this card cannot change. During the End Phase of a turn in which this card destroyed a
// monster by battle: you can send this card to the Graveyard; Special Summon the next stage of its
// line from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700132 {

constexpr Passcode id = 504700132;
constexpr Passcode kNext = 11224103;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_CHANGE_CONTROL).WhileIn(LOCATION_MZONE).Register();
  goat_lv::AddLevelUpAfterBattle(c, id, kNext, 0);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 4,
          .LVset = Archetype{0x3}};
}

}  // namespace c504700132
