// This card gains 100 ATK for each other face-up Meklord monster on the field. When this card is
// Normal Summoned: you can target 1 face-up monster your opponent controls; halve its ATK until the
// end of this turn.
#include "families/meklord.h"

namespace c2137678 {

constexpr Passcode id = 2137678;

static int atkval(Effect, Card c) {
  return 100 * Duel::GetMatchingGroupCount(
                   Both(LOCATION_MZONE).Where(meklord::IsFaceupMonster).Except(c));
}

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_ATKDEF, monsters);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsControler(call.Opponent())) return;
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, tc.GetAttack() / 2,
             RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEKLORD}};
}

}  // namespace c2137678
