// Target 1 face-up monster you control: it gains 1000 ATK and DEF until your next Standby Phase.
#include "families/statistic_changes.h"

namespace c22346472 {

constexpr Passcode id = 22346472;

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  ResetFlags reset = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 1000, reset);
  step::Give(call.Handler(), tc, EFFECT_UPDATE_DEFENSE, 1000, reset);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(statistic_changes::TargetYourFaceupMonster)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22346472
