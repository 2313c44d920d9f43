// Target a face-up Attack Position monster the opponent controls: change it to Defense Position.
#include "card_script.h"

namespace c25880422 {

constexpr Passcode id = 25880422;

// Being in face-up Attack is not enough: a monster that cannot change its position is no legal
// choice either.
static bool filter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK) && c.IsCanChangePosition(); }

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(filter);
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_FACEUP, monsters);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The position is tested again because the monster may have been turned since it was targeted;
  // one now in Defense Position or face-down is left as it is.
  if (tc && tc.IsPosition(POS_FACEUP_ATTACK)) Duel::ChangePosition(tc, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25880422
