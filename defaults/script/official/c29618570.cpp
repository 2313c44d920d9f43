// Discard a card: this card can make a second attack in each Battle Phase of this turn.
#include "card_script.h"

namespace c29618570 {

constexpr Passcode id = 29618570;

static bool target(const Call& call) {
  return !call.IsProbe() || !call.Handler().IsHasEffect(EFFECT_EXTRA_ATTACK);
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_EXTRA_ATTACK, 1, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(Duel::IsAbleToEnterBP)
      .SetCost(Cost::Discard())
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29618570
