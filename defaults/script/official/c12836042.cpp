// If you control no other monster: Tribute this card, then target 1 monster the opponent controls;
// take control of it until the End Phase. You cannot Special Summon or conduct your Battle Phase in
// the turn in which you activate this effect.
#include "card_script.h"

namespace c12836042 {

constexpr Passcode id = 12836042;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) <= 1;
}

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetActivityCount(call.tp, ACTIVITY_BATTLE_PHASE) == 0 &&
           Duel::GetActivityCount(call.tp, ACTIVITY_SPSUMMON) == 0 && Cost::SelfTribute(call);
  }
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, STRING_NONE, EFFECT_FLAG_OATH);
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  return Cost::SelfTribute(call);
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsControlerCanBeChanged);
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void operation(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::GetControl(tc, call.tp, {.until = PHASE_END});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12836042
