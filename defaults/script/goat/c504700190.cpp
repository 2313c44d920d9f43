// As this card declares an attack, toss a coin and call it. If you call it wrong, your Life Points
// are halved.
#include "families/goat.h"

namespace c504700190 {

constexpr Passcode id = 504700190;

static void operation(const Call& call) {
  if (!goat::AttackCostIsDue(call, LOCATION_MZONE)) return;
  Duel::AttackCostPaid();
  if (!Duel::CallCoin(call.tp)) Duel::SetLP(call.tp, Duel::GetLP(call.tp) / 2);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_ATTACK_COST)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COIN)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700190
