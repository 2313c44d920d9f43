// After damage calculation, if this card was attacked and the attacker was not destroyed by that
// battle: return the attacker to the hand.
#include "card_script.h"

namespace c13945283 {

constexpr Passcode id = 13945283;

static bool condition(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return Duel::GetAttackTarget() == call.Handler() && attacker &&
         !attacker.IsStatus(STATUS_BATTLE_DESTROYED);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Duel::GetAttacker()));
  return true;
}

static void operation(const Call& call) {
  // Once this card has left its battle, it was attacked by nothing, whatever the records name.
  if (!call.Handler().IsRelateToBattle()) return;
  Card attacker = Duel::GetAttacker();
  if (attacker && attacker.IsRelateToBattle()) Duel::SendtoHand(attacker, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13945283
