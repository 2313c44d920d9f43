// 2 Level 8 monsters. Quick, once per turn: detach 1 material and target a face-up monster; this
// turn its effects are negated, and it is unaffected by the effects of other cards than this one.
#include "card_script.h"

namespace c1639384 {

constexpr Passcode id = 1639384;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool immval(Effect e, Effect other) {
  return other.GetOwner() != e.GetOwner() && !e.GetHandler().IsStatus(STATUS_BATTLE_DESTROYED);
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  tc.NegateEffects(call.Handler(), RESETS_STANDARD_PHASE_END);
  SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
      .SetDescription(aux::SystemString(3100))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(immval)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8, .count = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1639384
