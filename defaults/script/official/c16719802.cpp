// If this card is Normal Summoned: you can target 1 other face-up monster on the field; its Level
// rises by 2 until the end of this turn.
#include "card_script.h"

namespace c16719802 {

constexpr Passcode id = 16719802;

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE)
                       .Where([](Card c) { return c.IsFaceup() && c.HasLevel(); })
                       .Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void operation(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, 2, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16719802
