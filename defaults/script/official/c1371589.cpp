// When this card inflicts battle damage to your opponent by attacking a monster, or while it is
// attacked: gain Life Points equal to the damage.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c1371589 {

constexpr Passcode id = 1371589;

static bool condition(const Call& call) {
  return battle_damage_dealers::OpponentTook(call) && Duel::GetAttackTarget();
}

static bool target(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_RECOVER, call.tp, call.ev);
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation([](const Call&) { step::RecoverTargetPlayer(); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1371589
