// You must pay 1000 Life Points to attack with this card.
#include "card_script.h"

namespace c21417692 {

// Puts a price of 1000 Life Points on this card's attacks: the cost check tests whether the player
// can pay, and the operation takes the payment.
constexpr Passcode id = 21417692;

static bool cost(Effect, Card, Player tp) { return Duel::CheckLPCost(tp, 1000); }

static void operation(const Call& call) {
  // A refused payment stops here, before Life Points are taken or the cost is marked paid.
  if (Duel::IsAttackCostPaid() == Duel::AttackCost::Refused) return;
  if (!call.Handler().IsLocation(LOCATION_MZONE)) return;
  Duel::PayLPCost(call.tp, 1000);
  Duel::AttackCostPaid();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_ATTACK_COST).SetCost(cost).SetOperation(operation).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21417692
