// If this card is Normal Summoned: target 1 Defense Position monster on the field; change it to
// face-up Attack Position.
#include "card_script.h"

namespace c15658249 {

constexpr Passcode id = 15658249;

static bool target(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_POSITION, HINTMSG_POSCHANGE,
                           Both(LOCATION_MZONE).Where(&Card::IsDefensePos));
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsDefensePos()) {
    Duel::ChangePosition(
        tc, {.faceup_defense = POS_FACEUP_ATTACK, .facedown_defense = POS_FACEUP_ATTACK});
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15658249
