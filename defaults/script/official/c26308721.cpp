// If this card inflicts battle damage to your opponent: you can target 1 monster your opponent
// controls; place 1 Predator Counter on it, and if its Level is above 1, it becomes Level 1 while
// it has a Predator Counter. Once per turn: you can target 1 face-up monster your opponent controls
// whose Level is less than or equal to this card's; take control of it until the End Phase.
#include "families/predaplant.h"

namespace c26308721 {

constexpr Passcode id = 26308721;

static bool ctcon(const Call& call) { return call.ep == call.Opponent(); }

static bool cttg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(predaplant::CanTakeCounter);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void ctop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) predaplant::PlaceCounter(call.Handler(), tc);
}

static bool ctltg(const Call& call) {
  int level = call.Handler().GetLevel();
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([level](Card c) {
    return c.IsFaceup() && c.IsLevelBelow(level) && c.IsControlerCanBeChanged();
  });
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void ctlop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) {
    Duel::GetControl(tc, call.tp, {.until = PHASE_END, .count = 1});
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(ctcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_PREDATOR}};
}

}  // namespace c26308721
