// When an opponent's monster declares an attack: destroy it, then inflict 300 damage to your
// opponent.
#include "card_script.h"

namespace c212652 {

constexpr Passcode id = 212652;
constexpr int kDamage = 300;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card attacker = Duel::GetAttacker();
  call.e.SetLabelObject(attacker);
  // Tied only while it is still in the battle: one that an earlier link's cost moved on, to the
  // hand say, is no longer the attacker.
  if (attacker.IsRelateToBattle()) attacker.CreateEffectRelation(call.e);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacker));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), kDamage));
  return true;
}

static void activate(const Call& call) {
  Card attacker = call.e.GetLabelObject<Card>();
  if (!attacker.IsRelateToEffect(call.e) || !attacker.IsMonster()) return;
  if (Duel::Destroy(attacker, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::Damage(call.Opponent(), kDamage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c212652
