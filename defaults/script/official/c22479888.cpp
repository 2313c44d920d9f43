// When the named monster you control is targeted for an attack: destroy it and the attacker, and
// inflict 800 damage to your opponent.
#include "card_script.h"

namespace c22479888 {

constexpr Passcode id = 22479888;
constexpr Passcode kDecoy = 84327329;
constexpr int kDamage = 800;

static bool filter(Card c) { return c.IsCode(kDecoy); }

// Both are read only while they are still in the battle: one back on the field as a new card is
// neither the attacker nor the monster it attacked.
static bool target(const Call& call) {
  Card attacker = step::BattlingAttacker();
  Card attacked = step::BattlingDefender();
  if (call.IsProbe()) return attacker && attacked;
  if (attacked.IsFacedown()) Duel::ConfirmCards(call.Opponent(), attacked);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Group::FromCards({attacker, attacked})));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), kDamage));
  return true;
}

static void activate(const Call& call) {
  Card attacker = step::BattlingAttacker();
  Card attacked = step::BattlingDefender();
  if (!attacker || !attacked) return;
  Duel::Destroy(Group::FromCards({attacker, attacked}), REASON_EFFECT);
  Duel::Damage(call.Opponent(), kDamage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BE_BATTLE_TARGET)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(aux::YoursIsAttacked(filter))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kDecoy}}; }

}  // namespace c22479888
