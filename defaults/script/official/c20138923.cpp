// When your opponent activates a Quick-Play Spell's effect: target 1 card on the field; destroy it.
#include "card_script.h"

namespace c20138923 {

constexpr Passcode id = 20138923;

static bool condition(const Call& call) {
  return call.ep != call.tp && call.re.IsActiveType(TYPE_QUICKPLAY);
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Both(LOCATION_ONFIELD).Except(call.Handler()));
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20138923
