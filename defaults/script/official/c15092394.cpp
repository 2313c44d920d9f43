// 2 Level 5 monsters. Once per turn, if this card has an Xyz monster as material: you can detach 1
// material from it, then target 1 monster your opponent controls; destroy it, and if you do,
// inflict damage to your opponent equal to its original ATK. If this card you control is destroyed
// by your opponent and sent to the Graveyard: you can target 1 Raidraptor Xyz monster in your
// Graveyard, other than a card of this name; Special Summon it, then attach this card to it as
// material.
#include "families/raidraptor.h"

namespace c15092394 {

constexpr Passcode id = 15092394;

static bool descon(const Call& call) {
  return call.Handler().GetOverlayGroup().IsExists([](Card c) { return c.IsType(TYPE_XYZ); });
}

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, monsters).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), tc.GetBaseAttack()));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::Destroy(tc, REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), tc.GetBaseAttack(), REASON_EFFECT);
  }
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousControler(call.tp) && call.rp == call.Opponent() && c.IsReason(REASON_DESTROY);
}

static bool revived(Card c) { return raidraptor::Is(c) && c.IsXyzMonster() && !c.IsCode(id); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) {
    Card c = call.Handler();
    if (c.IsRelateToEffect(call.e) && !tc.IsImmuneToEffect(call.e)) Duel::Overlay(tc, c);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revived)))
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c15092394
