// Once per turn: this card becomes Level 3 until the end of the turn.
#include "card_script.h"

namespace c23168060 {

constexpr Passcode id = 23168060;

static bool condition(const Call& call) {
  return call.Handler().HasLevel() && !call.Handler().IsLevel(3);
}

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_CHANGE_LEVEL, 3, RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23168060
