// When a Spell or Trap Card, or a monster effect, is activated that targets a face-up Xyz Monster:
// negate the activation and destroy that card, then inflict 800 damage to your opponent.
#include "card_script.h"

namespace c2371506 {

constexpr Passcode id = 2371506;
constexpr int kDamage = 800;

static bool filter(Card c) {
  return c.IsLocation(LOCATION_MZONE) && c.IsFaceup() && c.IsType(TYPE_XYZ);
}

static bool condition(const Call& call) {
  return step::AnsweredTargets(call).IsExists(filter) && aux::CanNegateCardOrMonsterEffect(call);
}

static bool target(const Call& call) {
  return step::DeclareNegateAndDestroy(call) &&
         step::Declare(call, CATEGORY_DAMAGE, Amount(call.Opponent(), kDamage));
}

static void activate(const Call& call) {
  step::NegateAndDestroy(call);
  Duel::BreakEffect();
  Duel::Damage(call.Opponent(), kDamage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2371506
