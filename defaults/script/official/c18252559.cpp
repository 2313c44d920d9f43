// Inflict 300 damage to your opponent for each card they control. If this card you control is
// destroyed by your opponent and sent to the Graveyard: inflict 1000 damage to them.
#include "card_script.h"

namespace c18252559 {

constexpr Passcode id = 18252559;

static int amount(const Call& call) {
  return 300 * Duel::GetFieldGroupCount(call.Opponent(), LOCATION_ONFIELD);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return amount(call) > 0;
  Duel::SetTargetPlayer(call.Opponent());
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), amount(call)));
  return true;
}

static void activate(const Call& call) {
  Duel::Damage(Duel::GetChainInfo().target_player, amount(call), REASON_EFFECT);
}

static bool damcon(const Call& call) {
  Card c = call.Handler();
  return call.rp != call.tp && c.IsReason(REASON_DESTROY) &&
         c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousControler(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetCondition(damcon)
      .Does(action::DamageOpponent(1000))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18252559
