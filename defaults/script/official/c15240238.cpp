// Once per turn: target 1 face-up opponent's monster; until the end of the turn its ATK becomes 0
// and its effects are negated.
#include "card_script.h"

namespace c15240238 {

constexpr Passcode id = 15240238;

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::HasNonZeroAttack);
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_FACEUP, monsters);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.GetAttack() == 0) return;
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_DISABLE, {}, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15240238
