// When an attack between two monsters is negated: inflict damage to your opponent equal to the
// difference between their ATK.
#include "card_script.h"

namespace c30488793 {

// Damage is worked out twice: target announces the ATK difference at activation and stores both
// monsters, then activate measures them again on resolution, so ATK changes in between count.
constexpr Passcode id = 30488793;

static int difference(Card a, Card b) { return std::abs(a.GetAttack() - b.GetAttack()); }

static bool condition(const Call&) {
  Card attacker = Duel::GetAttacker(), attacked = Duel::GetAttackTarget();
  // Both battlers must still be in Monster Zones; a direct attack has no attacked monster and
  // fails here.
  return attacker && attacker.IsLocation(LOCATION_MZONE) && attacked &&
         attacked.IsLocation(LOCATION_MZONE) && attacked.IsPosition(POS_FACEUP_ATTACK);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card attacker = Duel::GetAttacker(), attacked = Duel::GetAttackTarget();
  step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), difference(attacker, attacked));
  Duel::SetTargetCard(Group::FromCards({attacker, attacked}));
  return true;
}

static void activate(const Call& call) {
  Group monsters = Duel::GetTargetCards(call.e);
  // Without both monsters there is no difference to take, and monsters[1] would be out of range.
  if (monsters.size() < 2) return;
  Card a = monsters[0], b = monsters[1];
  if (!a.IsFaceup() || !b.IsFaceup()) return;
  // ATK 2500 against 1800 deals 700, in either order.
  Duel::Damage(Duel::GetChainInfo(0).target_player, difference(a, b), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_DISABLED)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30488793
