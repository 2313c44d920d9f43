// At any time: discard 1 Spell; inflict 500 damage to your opponent.
#include "card_script.h"

namespace c21237481 {

// One effect merely activates the card, and a separate quick effect in the Spell & Trap Zone pays
// the discard, declares the damage in target and deals it in operation.
constexpr Passcode id = 21237481;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 500);
}

static void operation(const Call& call) {
  // Player and amount come from what target declared, so the 500 is changed there.
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCost(Cost::Discard(&Card::IsSpell))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21237481
