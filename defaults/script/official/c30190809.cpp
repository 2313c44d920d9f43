// In Main Phase 1, pay 800 Life Points: this card can attack directly this turn.
#include "card_script.h"

namespace c30190809 {

constexpr Passcode id = 30190809;

static bool condition(const Call& call) {
  return Duel::IsPhase(PHASE_MAIN1) && !call.Handler().IsHasEffect(EFFECT_DIRECT_ATTACK);
}

static void operation(const Call& call) {
  // The grant is given with no re-check of this card, face-up or not; only a card that has left
  // the field is out of its reach.
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_MZONE)) return;
  step::Give(c, c, EFFECT_DIRECT_ATTACK, {}, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetCost(Cost::PayLP(800))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30190809
