// At the end of the Damage Step, if this card battled a monster: return that monster to the hand.
#include "card_script.h"

namespace c22837504 {

constexpr Passcode id = 22837504;

static bool thcon(const Call& call) {
  if (!call.Handler().IsRelateToBattle()) return false;
  Card other = call.ev == 0 ? Duel::GetAttackTarget() : Duel::GetAttacker();
  if (other) call.e.SetLabelObject(other);
  return other && other.IsRelateToBattle();
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.e.GetLabelObject<Card>()));
  return true;
}

static void thop(const Call& call) {
  Card other = call.e.GetLabelObject<Card>();
  if (other && other.IsRelateToBattle()) Duel::SendtoHand(other, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22837504
