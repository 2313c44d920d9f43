// If this card was summoned by the effect of the previous stage of its line, monsters your opponent
// controls lose 300 ATK. During your Standby Phase, unless this card was summoned or flipped
// face-up this turn: you can send this card to the Graveyard; Special Summon the next stage of its
// line from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700057 {

constexpr Passcode id = 504700057;
constexpr Passcode kStage = 34088136, kNext = 34830502;

static bool raised(Effect e) { return e.GetHandler().HasFlagEffect(kStage); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(raised)
      .SetValue(-300)
      .Register();
  goat_lv::AddArrivalMark(c, id + 1);
  goat_lv::AddLevelUp(
      c, id, {.next = kNext, .condition = goat_lv::OwnTurnUnmarked(id + 1), .stage_mark = kNext});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 3,
          .LVset = Archetype{0x5d}};
}

}  // namespace c504700057
