// 2 Level 7 Pendulum monsters. Pendulum Zone: you can Special Summon this card, then you can attach
// 1 DARK monster from your Graveyard to it as material (once per turn by name). Cannot be used as
// Xyz material in the turn it was Xyz Summoned. Once per turn by name: you can detach 1 material,
// then target up to 2 face-up monsters your opponent controls with 3000 or less ATK; destroy them.
// If this card in the Monster Zone is destroyed: you can place it in your Pendulum Zone.
#include "families/odd_eyes.h"

namespace c30095833 {

constexpr Passcode id = 30095833;

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card c = call.Handler();
  Query attachable =
      Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter([c, tp = call.tp](Card m) {
        return m.IsAttribute(ATTRIBUTE_DARK) && m.IsCanBeXyzMaterial(c, tp, REASON_EFFECT);
      }));
  if (!Duel::IsExistingMatchingCard(attachable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3)))
    return;
  Card material = step::SelectOne(call.tp, HINTMSG_ATTACH, attachable);
  if (!material) return;
  Duel::BreakEffect();
  Duel::Overlay(c, material);
}

static bool xyz_summoned_this_turn(Effect e) {
  Card c = e.GetHandler();
  return c.IsStatus(STATUS_SPSUMMON_TURN) && c.IsXyzSummoned();
}

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsAttackBelow(3000);
  });
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, monsters, 1, 2);
}

static bool pencon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsFaceup();
}

static bool pentg(const Call& call) { return !call.IsProbe() || Duel::CheckPendulumZones(call.tp); }

static void penop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  if (Card c = step::RelatedSelf(call)) {
    Duel::MoveToField(c, call.tp, {.to = call.tp, .location = LOCATION_PZONE});
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c, false);
  Xyz::AddProcedure(c, {.filter = material::OfType(TYPE_PENDULUM), .level = 7, .count = 2});

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_LEAVE_GRAVE)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(xyz_summoned_this_turn)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(pencon)
      .SetTarget(pentg)
      .SetOperation(penop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .pendulum_level = 7}; }

}  // namespace c30095833
