// 2 Level 3 monsters. Quick, once per turn: detach 1 material and target your face-up Attack
// Position monster; change it to face-up Defense Position, and this turn it cannot be destroyed by
// battle or by effects.
#include "card_script.h"

namespace c15914410 {

constexpr Passcode id = 15914410;

static bool filter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK) && c.IsCanChangePosition(); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUPATTACK,
                                Own(call.tp, LOCATION_MZONE).Where(filter));
}

static void operation(const Call& call) {
  // A target turned face-down meanwhile is turned face-up here, before it is shielded.
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::ChangePosition(tc, POS_FACEUP_DEFENSE);
  step::MakeIndestructible(call.Handler(), tc, aux::SystemString(3008), RESETS_STANDARD_PHASE_END,
                           EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 3, .count = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15914410
