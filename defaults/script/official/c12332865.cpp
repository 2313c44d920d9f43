// If an EARTH Fairy monster of yours is sent to the Graveyard from your hand or Monster Zone: you
// can Special Summon this card from your hand. You can only use this effect once per turn.
#include "families/moved_card_summons.h"

namespace c12332865 {

constexpr Passcode id = 12332865;

static bool filter(Card moved, Player tp) {
  return moved.IsOriginalAttribute(ATTRIBUTE_EARTH) && moved.IsOriginalRace(RACE_FAIRY) &&
         moved_card_summons::WasYours(moved, tp, LOCATION_HAND | LOCATION_MZONE);
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND, EVENT_TO_GRAVE, filter,
                                   action::Declared::kActivatingPlayer)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12332865
