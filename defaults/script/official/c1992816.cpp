// 2 Level 9 monsters. When this card is targeted for an attack, while it has material (Quick
// Effect): you can negate the attack; this effect can be used only once until the end of the
// Damage Step. When this card with no material is targeted for an attack: you can target 2
// monsters in your Graveyard; attach them to this card as material. Once per turn, during your
// Main Phase 1, if your opponent controls a face-up monster with more ATK than this card: you can
// detach 1 material from this card; it can attack directly this turn.
#include "families/number.h"

namespace c1992816 {

constexpr Passcode id = 1992816;

static bool negcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  Card c = call.Handler();
  return !(attacker && attacker.IsStatus(STATUS_ATTACK_CANCELED)) && Duel::GetAttackTarget() == c &&
         c.GetOverlayCount() >= 1;
}

static bool negcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(id);
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  return true;
}

static void negop(const Call&) { Duel::NegateAttack(); }

static bool matcon(const Call& call) {
  Card c = call.Handler();
  return c.GetOverlayCount() == 0 && c.IsType(TYPE_XYZ);
}

static Query graveyard_monsters(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(&Card::IsMonster);
}

static bool mattg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, graveyard_monsters(call));
  if (call.IsProbe()) {
    return call.Handler().IsType(TYPE_XYZ) && step::CanTarget(call, graveyard_monsters(call), 2);
  }
  Group targets = step::Target(call.tp, HINTMSG_TARGET, graveyard_monsters(call), 2);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(targets));
  return true;
}

static void matop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group targets = Duel::GetTargetCards(call.e);
  if (!targets.empty()) Duel::Overlay(c, targets);
}

static bool dacon(const Call& call) {
  int attack = call.Handler().GetAttack();
  return Duel::IsPhase(PHASE_MAIN1) &&
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where([attack](Card m) {
           return m.IsFaceup() && m.GetAttack() > attack;
         }));
}

static void daop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3205))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT | EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 9, .count = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_PHASE)
      .SetCondition(negcon)
      .SetCost(negcost)
      .SetOperation(negop)
      .Register();

  // The negation waits for a Damage Step to end, and the attack it negated has none: the mark
  // outlasts that battle until some later one plays its Damage Step to the end.
  Watcher(c, LOCATION_MZONE, EVENT_DAMAGE_STEP_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetOperation([](const Call& call) { call.Handler().ResetFlagEffect(id); })
      .Register();

  OptionalTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(matcon)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetCondition(dacon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(daop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 9}; }

}  // namespace c1992816
