// During your Standby Phase: you can send this card to the Graveyard; Special Summon the next stage
// of its line from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700003 {

constexpr Passcode id = 504700003;
constexpr Passcode kNext = 46384672;

static bool spcon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

static void initial_effect(Card c) {
  goat_lv::AddLevelUp(c, id, {.next = kNext, .condition = spcon, .complete_always = true});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 3,
          .LVset = Archetype{0x111}};
}

}  // namespace c504700003
