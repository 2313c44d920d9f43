// Once per turn, at any time: target 1 face-up monster; it also becomes every Attribute but DIVINE,
// and it becomes a Machine, while it stays face-up on the field.
#include "card_script.h"

namespace c1259814 {

constexpr Passcode id = 1259814;
constexpr Attribute kAttributes = ATTRIBUTE_ALL & ~ATTRIBUTE_DIVINE;

static bool changeable(Card c) {
  return c.IsFaceup() && !(c.IsRace(RACE_MACHINE) && c.GetAttribute() == kAttributes);
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(changeable));
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_ADD_ATTRIBUTE, kAttributes);
  step::Give(call.Handler(), tc, EFFECT_CHANGE_RACE, RACE_MACHINE);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1259814
