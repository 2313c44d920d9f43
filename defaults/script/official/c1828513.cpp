// 2 Level 4 Six Samurai monsters. Once per turn (quick effect): you can detach 1 material from this
// card, then target 1 face-up Six Samurai monster you control with less than 2000 ATK; its base ATK
// becomes 2000 until the end of this turn.
#include "families/six_samurai.h"

namespace c1828513 {

constexpr Passcode id = 1828513;

static bool weak(Card c) { return c.IsFaceup() && six_samurai::Is(c) && c.GetAttack() < 2000; }

static bool target(const Call& call) {
  Query raised = Own(call.tp, LOCATION_MZONE).Where(weak);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, raised);
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !weak(tc)) return;
  step::Give(call.Handler(), tc, EFFECT_SET_BASE_ATTACK, 2000, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfArchetype(SET_SIX_SAMURAI), .level = 4, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c1828513
