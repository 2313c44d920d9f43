// Unaffected by Spell effects. During the End Phase of a turn in which this card destroyed a
// monster by battle: you can send this card to the Graveyard; Special Summon the next stage of its
// line from your hand or Deck. If none is summoned, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700015 {

constexpr Passcode id = 504700015;
constexpr Passcode kNext = 48229808;

static void initial_effect(Card c) {
  goat_lv::AddBattleMark(c, id, aux::bdcon);
  goat_lv::AddSpellImmunity(c, /*opposing_only=*/false);
  goat_lv::AddLevelUp(c, id,
                      {.next = kNext,
                       .phase = PHASE_END,
                       .condition = goat_lv::HasMark(id),
                       .reveal_unmoved = true});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 6,
          .LVset = Archetype{0x3}};
}

}  // namespace c504700015
