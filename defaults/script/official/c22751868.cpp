// When a Karakuri monster you control attacks a face-up monster your opponent controls: you can
// target that monster; change its battle position. If this face-up card on the field is destroyed
// and sent to the Graveyard: you can target 1 Level 4 or higher Karakuri monster in your Graveyard;
// Special Summon it.
#include "families/karakuri.h"

namespace c22751868 {

constexpr Passcode id = 22751868;

static bool poscon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  return attacker.IsControler(call.tp) && karakuri::Is(attacker) && target && target.IsFaceup() &&
         target.IsControler(call.Opponent());
}

// Only while the attack target is still in the battle: one that an earlier link's cost moved on
// since is another card, though the battle still names it.
static bool postg(const Call& call) {
  Card target = Duel::GetAttackTarget();
  if (call.chkc) return call.chkc == target && target.IsCanChangePosition();
  if (call.IsProbe()) {
    return target && target.IsRelateToBattle() && target.IsCanChangePosition() &&
           target.IsCanBeEffectTarget(call.e);
  }
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(target));
  return true;
}

static void posop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && tc.IsControler(call.Opponent())) step::SwitchPosition(tc);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEUP);
}

static bool revived(Card c) { return karakuri::Is(c) && c.IsLevelAbove(4); }

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  Query graves = Own(call.tp, LOCATION_GRAVE).Where(revived).Where(step::Summonable(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, graves);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(spcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revived)))
      .SetTarget(sptg)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c22751868
