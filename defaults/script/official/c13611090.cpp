// Target 1 Majespecter monster you control: until the end of this turn its ATK and DEF become twice
// what they are now, and the battle damage it inflicts on your opponent is halved.
#include "families/majespecter.h"

namespace c13611090 {

constexpr Passcode id = 13611090;

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(majespecter::Is));
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  int attack = tc.GetAttack() * 2;
  int defense = tc.GetDefense() * 2;
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, attack, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_SET_DEFENSE_FINAL, defense, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_CHANGE_BATTLE_DAMAGE,
             aux::ChangeBattleDamage(Side::Opponent, HALF_DAMAGE), RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAJESPECTER}};
}

}  // namespace c13611090
