// Each time a player takes battle damage, return the monster whose battle dealt it to the hand.
#include "card_script.h"

namespace c20374520 {

constexpr Passcode id = 20374520;

// The monster of the battle is kept as it dealt the damage: one that has moved on since is no
// longer that monster, though it may stand on the field again.
static bool thcon(const Call& call) {
  return step::KeepEventCards(call, [](Card) { return true; });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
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
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20374520
