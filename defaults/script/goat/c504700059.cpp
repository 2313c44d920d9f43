// When a monster you control is sent to your Graveyard: target 1 monster on the field; destroy it.
#include "card_script.h"

namespace c504700059 {

constexpr Passcode id = 504700059;

static bool condition(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsMonster() && c.IsControler(tp) && c.IsPreviousLocation(LOCATION_MZONE);
  });
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_MZONE));
}

static void initial_effect(Card c) {
  Activation(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700059
