// You can send this card from your hand to the Graveyard, then target 1 face-up monster on the
// field that is not an Xyz monster: its Level is lowered by 1 until the end of this turn.
#include "card_script.h"

namespace c18235577 {

constexpr Passcode id = 18235577;

static bool leveled(Card c) { return c.IsFaceup() && !c.IsType(TYPE_XYZ); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(leveled));
}

static void operation(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, -1, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18235577
