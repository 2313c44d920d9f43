// Monsters your opponent controls lose 300 ATK and DEF for each face-up Naturia monster you
// control. Once per turn: you can target 1 face-up monster your opponent controls with 0 DEF; take
// control of it until the End Phase.
#include "families/naturia.h"

namespace c11390349 {

constexpr Passcode id = 11390349;

static int loss(Effect e, Card) {
  return -300 * Duel::GetMatchingGroupCount(
                    Own(e.GetOwnerPlayer(), LOCATION_MZONE).Where(naturia::IsFaceupMonster));
}

static Query taken(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsDefenseBelow(0) && c.IsControlerCanBeChanged();
  });
}

static bool ctltg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, taken(call));
}

static void ctlop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && tc.IsDefenseBelow(0)) Duel::GetControl(tc, call.tp, {.until = PHASE_END, .count = 1});
}

static void initial_effect(Card c) {
  MonstersEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK, Side::Opponent)
      .SetValue(loss)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c11390349
