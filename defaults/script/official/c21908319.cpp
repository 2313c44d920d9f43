// If this Set card in the Spell & Trap Zone is destroyed: the player who destroyed it takes 1000
// damage.
#include "card_script.h"

namespace c21908319 {

constexpr Passcode id = 21908319;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_SZONE) && c.IsPreviousPosition(POS_FACEDOWN);
}

// A card destroyed by the rules, as an Equip card whose monster left, was destroyed by nobody, and
// nobody takes the damage.
static bool target(const Call& call) {
  if (call.IsProbe() || !call.rp.IsReal()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.rp, 1000);
}

static void operation(const Call&) {
  if (Duel::GetChainInfo().target_player.IsReal()) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21908319
