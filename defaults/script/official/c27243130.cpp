// Target 1 face-up monster on the field: until the End Phase, it loses 800 ATK and is unaffected
// by other Spell and Trap effects.
#include "families/forbidden.h"

namespace c27243130 {

constexpr Passcode id = 27243130;

static bool target(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, forbidden::FaceupMonsters());
  forbidden::TargetFaceupMonster(call);
  return true;
}

static bool immune(Effect e, Effect other) {
  return other.IsSpellTrapEffect() && other.GetOwner() != e.GetOwner();
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, -800, RESETS_STANDARD_PHASE_END);
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetDescription(aux::SystemString(3104))
      .SetValue(immune)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  forbidden::Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27243130
