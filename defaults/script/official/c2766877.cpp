// 2 Level 2 monsters. Once per turn: you can detach 1 material from this card, then target 1 WIND
// monster you control; it can make a second attack during each Battle Phase this turn.
#include "card_script.h"

namespace c2766877 {

constexpr Passcode id = 2766877;

static bool condition(const Call&) { return Duel::IsAbleToEnterBP(); }

static bool atkfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WIND) && !c.IsHasEffect(EFFECT_EXTRA_ATTACK);
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(atkfilter));
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_EXTRA_ATTACK, 1, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 2, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2766877
