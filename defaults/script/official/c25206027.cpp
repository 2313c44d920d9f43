// If a monster of yours is destroyed and sent from your Monster Zone to the Graveyard: you can
// Special Summon this card from your hand.
#include "families/moved_card_summons.h"

namespace c25206027 {

constexpr Passcode id = 25206027;

static bool filter(Card moved, Player tp) {
  return moved.IsReason(REASON_DESTROY) &&
         moved_card_summons::WasYours(moved, tp, LOCATION_MZONE) && moved.IsMonster();
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND, EVENT_TO_GRAVE, filter)
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(moved_card_summons::RelatedSummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25206027
