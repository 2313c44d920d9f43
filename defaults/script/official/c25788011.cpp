// If this card is Special Summoned: you can target 1 face-up monster on the field; its Level rises
// by 1, 2 or 3 until the end of this turn.
#include "card_script.h"

namespace c25788011 {

constexpr Passcode id = 25788011;

static bool target(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_NONE, HINTMSG_FACEUP,
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsLevelAbove(1); }));
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int option = Duel::SelectOption(
      call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2), aux::Stringid(id, 3)});
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, option + 1, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25788011
