// Target 1 face-up monster on the field: until the End Phase, it gains 400 ATK and its effects are
// negated.
#include "families/forbidden.h"

namespace c25789292 {

constexpr Passcode id = 25789292;

static bool target(const Call& call) {
  // One query answers both whether a given card is a legal target and whether any exists.
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, forbidden::FaceupMonsters());
  Card tc = forbidden::TargetFaceupMonster(call);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(tc));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  // Negates effects of the monster that are already waiting on the chain.
  Duel::NegateRelatedChain(tc, RESET_TURN_SET);
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, 400, RESETS_STANDARD_PHASE_END);
  // The lasting negation takes two effects: this one covers the monster itself, the next the
  // effects it activates. Both, like the ATK gain, end early if it leaves the field or is turned
  // face-down.
  step::Give(c, tc, EFFECT_DISABLE, {}, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  forbidden::Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DISABLE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25789292
