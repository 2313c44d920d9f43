// Pendulum Effect: if a Performapal or Odd-Eyes monster you control attacks a Defense Position
// monster, it inflicts piercing battle damage.
// Monster Effect: if a Pendulum monster you control attacks an opponent's monster, before damage
// calculation: you can make that monster lose 100 ATK for each face-up Performapal and Odd-Eyes
// card you control, during that damage calculation only.
#include "families/performapal.h"

namespace c10731333 {

constexpr Passcode id = 10731333;

static int partners(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && performapal::IsOrOddEyes(c);
  }));
}

static bool atkcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsControler(call.tp) || !attacker.IsType(TYPE_PENDULUM)) return false;
  Card target = attacker.GetBattleTarget();
  return target && target.IsFaceup() && !target.IsControler(call.tp) && partners(call.tp) > 0;
}

static void atkop(const Call& call) {
  int count = partners(call.tp);
  Card attacker = Duel::GetAttacker();
  Card target = attacker ? attacker.GetBattleTarget() : Card();
  if (target && target.IsRelateToBattle() && target.IsFaceup()) {
    step::Give(call.Handler(), target, EFFECT_UPDATE_ATTACK, -100 * count,
               RESET_PHASE | PHASE_DAMAGE_CAL);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  MonstersEffect(c, LOCATION_PZONE, EFFECT_PIERCE, Side::You, performapal::IsOrOddEyes).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL, SET_ODD_EYES}};
}

}  // namespace c10731333
