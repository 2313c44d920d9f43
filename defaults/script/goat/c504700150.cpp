// If this face-up card is destroyed by battle: inflict 1000 damage to the player who destroyed it.
#include "card_script.h"

namespace c504700150 {

constexpr Passcode id = 504700150;
constexpr int kDamage = 1000;

static bool condition(const Call& call) {
  Card c = call.Handler();
  // The destroying player goes into the effect's label because target runs as a separate call and
  // reads it back from there to aim the damage.
  call.e.SetLabel(c.GetReasonPlayer());
  return c.IsPosition(POS_FACEUP) && c.IsBattleDestroyed();
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Player player = call.e.GetLabel<Player>();
  return step::AimAtPlayer(CATEGORY_DAMAGE, player, kDamage);
}

static void operation(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  // EVENT_BATTLED comes after damage calculation but before the destroyed card goes to the
  // Graveyard, so condition can still read its battle position on the field.
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700150
