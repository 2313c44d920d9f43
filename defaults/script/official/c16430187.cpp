// Target 1 face-up monster on the field; it gains 700 DEF until the end of this turn.
#include "card_script.h"

namespace c16430187 {

// Activation targets one monster that has a DEF value, and resolution raises that DEF if the
// target is still face-up.
constexpr Passcode id = 16430187;

static Query monsters() {
  // The bound of 0 admits a monster with 0 DEF but not a Link Monster, which has none.
  return Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsDefenseAbove(0); });
}

// The damage step flag below permits activation in that step; this condition ends it once damage
// is calculated.
static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters());
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) step::Give(call.Handler(), tc, EFFECT_UPDATE_DEFENSE, 700, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16430187
