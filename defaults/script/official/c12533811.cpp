// 3 Level 1 monsters. In Main Phase 1: detach 1 material and target a Level 1 monster you control;
// it can attack directly.
#include "card_script.h"

namespace c12533811 {

// Lets a Level 1 monster attack directly, at the price of one Xyz material. The same filter
// decides whether the effect can be activated and which monsters may be targeted.
constexpr Passcode id = 12533811;

static bool condition() { return Duel::IsPhase(PHASE_MAIN1); }

static bool filter(Card c) {
  // A monster that already has a direct attack effect is left out, so no material is spent for
  // nothing.
  return c.IsFaceup() && c.IsLevel(1) && c.GetEffectCount(EFFECT_DIRECT_ATTACK) == 0;
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(filter));
}

static void operation(const Call& call) {
  // Nothing happens if the target is gone or face-down by resolution; the detached material stays
  // spent, being a cost.
  if (Card tc = step::FaceupTarget(call)) step::Give(call.Handler(), tc, EFFECT_DIRECT_ATTACK, {});
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 1, .count = 3});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12533811
