// Each time a player takes battle damage, return the monster whose battle dealt it to the hand.
#include "card_script.h"

namespace c20374520 {

constexpr Passcode id = 20374520;

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetCard(call.eg);
  Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = call.eg, .count = 1});
  return true;
}

static void thop(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (tc && tc.IsRelateToEffect(call.e)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20374520
