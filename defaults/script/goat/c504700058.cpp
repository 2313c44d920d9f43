// If this card was summoned by the effect of the previous stage of its line, monsters your opponent
// controls lose 500 ATK. During your Standby Phase, unless this card was summoned or flipped
// face-up this turn: you can send this card to the Graveyard; Special Summon the next stage of its
// line from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700058 {

constexpr Passcode id = 504700058;
constexpr Passcode kStage = 34830502, kNext = 19877898, kEarlierStage = 34088136;
// The events that end the mark of this card's arrival this turn.
constexpr ResetFlags kArrivalReset =
    RESET_EVENT | static_cast<ResetFlags>(0x1ec0000) | RESET_PHASE | PHASE_END;

static bool raised(Effect e) { return e.GetHandler().HasFlagEffect(kStage); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(raised)
      .SetValue(-500)
      .Register();
  goat_lv::AddArrivalMark(c, id + 1, kArrivalReset);
  goat_lv::AddLevelUp(
      c, id, {.next = kNext, .condition = goat_lv::OwnTurnUnmarked(id + 1), .stage_mark = kNext});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext, kEarlierStage},
          .LVnum = 5,
          .LVset = Archetype{0x5d}};
}

}  // namespace c504700058
