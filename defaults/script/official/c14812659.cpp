// Once per turn, in either turn: target 1 face-up monster with a Level: it gains 1 Level.
#include "card_script.h"

namespace c14812659 {

// Raises the Level of one face-up monster on either side by 1; target picks it and operation looks
// it up again on resolution, so a monster no longer face-up gains nothing.
constexpr Passcode id = 14812659;

// The minimum of 1 leaves out monsters without a Level.
static bool lvfilter(Card c) { return c.IsFaceup() && c.IsLevelAbove(1); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(lvfilter));
}

static void operation(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    // A Level 4 monster becomes Level 5.
    step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetHintTiming(TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14812659
