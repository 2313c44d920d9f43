// If a face-up Fish, Sea Serpent or Aqua monster of yours is banished from your Monster Zone: you
// can Special Summon this card from your hand or Graveyard.
#include "families/moved_card_summons.h"

namespace c10132124 {

constexpr Passcode id = 10132124;

static bool filter(Card moved, Player tp) {
  return moved.IsPreviousPosition(POS_FACEUP) &&
         moved_card_summons::WasYours(moved, tp, LOCATION_MZONE) &&
         moved.IsRace(RACE_FISH | RACE_SEASERPENT | RACE_AQUA);
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND | LOCATION_GRAVE, EVENT_REMOVE, filter)
      .SetTarget(moved_card_summons::RelatedSummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10132124
