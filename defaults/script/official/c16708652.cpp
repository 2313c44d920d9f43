// Activate only during the Battle Phase. Target 2 face-up Attack Position Karakuri monsters: change
// the first to Defense Position, and the second gains ATK equal to the first one's ATK until the
// end of this turn.
#include "families/karakuri.h"

namespace c16708652 {

constexpr Passcode id = 16708652;

static bool condition(const Call&) {
  return Duel::IsBattlePhase() && aux::StatChangeDamageStepCondition();
}

static Query attackers() {
  return Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsPosition(POS_FACEUP_ATTACK) && karakuri::Is(c) && c.IsCanChangePosition();
  });
}

// It targets both, but declares nothing.
static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(attackers(), 2);
  Group first = step::Target(call.tp, aux::Stringid(id, 0), attackers());
  step::Target(call.tp, aux::Stringid(id, 1), attackers().Except(first));
  call.e.SetLabelObject(first.GetFirst());
  return true;
}

static void activate(const Call& call) {
  Card first = call.e.GetLabelObject<Card>();
  Card second =
      Duel::GetTargetCards(call.e).Remove([first](Card c) { return c == first; }).GetFirst();
  // A second that was turned face-down would gain nothing that lasts: both stay as they are.
  if (!first || !second || !first.IsRelateToEffect(call.e) ||
      !first.IsPosition(POS_FACEUP_ATTACK) || !second.IsFaceup()) {
    return;
  }
  Duel::ChangePosition(first, POS_FACEUP_DEFENSE);
  step::Give(call.Handler(), second, EFFECT_UPDATE_ATTACK, first.GetAttack(),
             RESETS_STANDARD_PHASE_END);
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
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c16708652
