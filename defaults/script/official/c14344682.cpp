// Once per turn: target 1 Defense Position monster the opponent controls; change it to face-up
// Attack Position.
#include "card_script.h"

namespace c14344682 {

constexpr Passcode id = 14344682;

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsDefensePos);
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_DEFENSE, monsters);
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsDefensePos()) Duel::ChangePosition(tc, POS_FACEUP_ATTACK);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14344682
