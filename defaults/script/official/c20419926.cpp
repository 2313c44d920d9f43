// During the Battle Phase (Quick Effect): you can banish 1 DARK Link Monster from your Graveyard,
// then target 1 face-up Borrel monster you control; it gains ATK equal to the banished monster's
// original ATK until the end of this turn. You can only use this effect of this card's name once
// per turn.
#include "families/rokket.h"

namespace c20419926 {

constexpr Passcode id = 20419926;

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
    return c.IsLinkMonster() && c.IsAttribute(ATTRIBUTE_DARK) && c.GetBaseAttack() > 0 &&
           c.IsAbleToRemoveAsCost() && aux::SpElimFilter(c, {.faceup = true});
  });
}

static bool atkcon(const Call&) { return Duel::IsBattlePhase(); }

static bool atkcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  call.e.SetLabel(banished.GetBaseAttack());
  return true;
}

static bool atktg(const Call& call) {
  Query borrel = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_BORREL);
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, borrel);
}

static void atkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, call.e.GetLabel(),
             RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c).SetProperty(EFFECT_FLAG_DAMAGE_STEP).SetHintTiming(TIMING_DAMAGE_STEP).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BORREL}};
}

}  // namespace c20419926
