// When a monster you control is destroyed by a card effect: target it; Special Summon it.
#include "card_script.h"

namespace c30585393 {

constexpr Passcode id = 30585393;

// The destroyed monster, while it still lies where the destruction left it and can come back.
static bool revivable(const Call& call, Card tc) {
  return tc.IsPreviousControler(call.tp) && tc.IsPreviousLocation(LOCATION_MZONE) &&
         tc.IsLocation(LOCATION_GRAVE | LOCATION_REMOVED) && tc.IsReason(REASON_EFFECT) &&
         tc.IsCanBeSpecialSummoned(call.e, call.tp);
}

static bool target(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (call.chkc) return call.chkc == tc && revivable(call, tc);
  if (call.IsProbe()) {
    return call.eg.size() == 1 && step::HasRoom(call.tp) && revivable(call, tc) &&
           tc.IsCanBeEffectTarget(call.e);
  }
  Duel::SetTargetCard(tc);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tc));
  return true;
}

static void activate(const Call& call) { step::SummonTarget(call); }

static void initial_effect(Card c) {
  Activation(c, EVENT_DESTROYED)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30585393
