// You can control only 1 face-up copy. Once per turn for each copy, even in the Damage Step: you
// can banish 1 Dragon from your field or Graveyard to have a face-up monster you control gain 700
// ATK until the end of this turn; you can also do this as you activate it. If this face-up card
// goes from the field to the Graveyard: you can Special Summon 1 of your banished Dragons.
#include "card_script.h"

namespace c13513663 {

constexpr Passcode id = 13513663;

static Query boosted(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static Query banished_dragons(const Call& call) {
  Call probe = call.AsProbe();
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([probe](Card c) {
    return c.IsRace(RACE_DRAGON) && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true}) &&
           Duel::IsExistingTarget(boosted(probe).Except(Group(c)));
  });
}

static bool atkcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished_dragons(call));
  Group dragon = step::Select(call.tp, HINTMSG_REMOVE, banished_dragons(call));
  Duel::Remove(dragon, POS_FACEUP, REASON_COST);
  return true;
}

static bool atktg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, boosted(call));
  if (call.IsProbe()) {
    return !call.Handler().HasFlagEffect(id) && step::CanTarget(call, boosted(call));
  }
  Group target = step::Target(call.tp, HINTMSG_TARGET, boosted(call));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(target));
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  return true;
}

static void atkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::FaceupTarget(call);
  if (tc) step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 700, RESETS_STANDARD_PHASE_END);
}

// Whether the boost could be used now, as part of the activation.
static bool can_boost(const Call& call) {
  Call probe = call.AsProbe();
  return (call.e.GetLabel() != 1 || atkcost(probe)) && atktg(probe);
}

static bool actcost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static bool acttg(const Call& call) {
  if (call.chkc) return atktg(call);
  if (call.IsProbe()) {
    if (!Duel::IsPhase(PHASE_DAMAGE)) return true;
    bool usable = can_boost(call);
    if (call.e.GetLabel() == 1) call.e.SetLabel(0);
    return usable;
  }
  if (can_boost(call) &&
      (Duel::IsPhase(PHASE_DAMAGE) || Duel::SelectYesNo(call.tp, aux::Stringid(id, 2)))) {
    call.e.SetCategory(CATEGORY_ATKCHANGE);
    call.e.SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET);
    call.e.SetOperation(atkop);
    if (call.e.GetLabel() == 1) atkcost(call);
    atktg(call);
  } else {
    call.e.SetCategory(CATEGORY_NONE);
    call.e.SetProperty(EFFECT_FLAG_DAMAGE_STEP);
    call.e.SetOperation({});
  }
  return true;
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEUP);
}

static Query dragons(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_DRAGON);
  });
}

static bool sptg(const Call& call) {
  Query summonable = dragons(call).Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, summonable);
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, summonable);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetCost(actcost)
      .SetTarget(acttg)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13513663
