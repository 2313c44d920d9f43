// Cannot be Normal Summoned. At the start of the Damage Step, if this card attacks a face-down
// Defense Position monster: destroy that monster. During the End Phase of a turn in which this card
// destroyed a monster by battle: you can send this card to the Graveyard; Special Summon the next
// stage of its line from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700128 {

constexpr Passcode id = 504700128;
constexpr Passcode kNext = 60482781;

// Refuses every Normal Summon; a Normal Set is another matter.
static bool nosummon(Effect, Card c) { return !c; }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_LIMIT_SUMMON_PROC).SetCondition(nosummon).Register();
  goat_lv::AddFaceDownStrike(c, id);
  goat_lv::AddLevelUpAfterBattle(c, id, kNext, 1);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 4,
          .LVset = Archetype{0x5f}};
}

}  // namespace c504700128
