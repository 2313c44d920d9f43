// 2 Level 8 DDD monsters. Pendulum Zone: if your other Pendulum Zone holds a DD card, once per
// turn, Special Summon 1 DDD Xyz monster from your Extra Deck. If this card is Xyz Summoned: you
// can attach 1 face-up DD Pendulum monster from your Extra Deck to it. Pendulum monsters you
// control cannot be destroyed by card effects. Once per turn: detach 1 material, target as many
// monsters your opponent controls as you control face-up Pendulum monsters; destroy them. If this
// card in the Monster Zone is destroyed: you can place it in your Pendulum Zone.
#include "families/dd.h"

namespace c18897163 {

constexpr Passcode id = 18897163;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_PZONE).Where(dd::IsDD).Except(call.Handler()));
}

static Query ddd_xyz(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([&call](Card c) {
    return dd::IsDDD(c) && c.IsType(TYPE_XYZ) && !c.IsCode(id) &&
           Duel::GetLocationCountFromEx(call.tp, {}, c) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(ddd_xyz(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, ddd_xyz(call))) {
    Duel::SpecialSummon(monster, call.tp);
  }
}

static bool xyzcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static Query dd_pendulums(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && dd::IsDD(c) && c.IsType(TYPE_PENDULUM);
  });
}

static bool mattg(const Call& call) { return Duel::IsExistingMatchingCard(dd_pendulums(call.tp)); }

static void matop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  if (Card material = step::SelectOne(call.tp, HINTMSG_XMATERIAL, dd_pendulums(call.tp))) {
    Duel::Overlay(c, material);
  }
}

static bool is_pendulum(Card c) { return c.IsType(TYPE_PENDULUM); }

static int faceup_pendulums(Player tp) {
  return Duel::GetMatchingGroupCount(
      Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && is_pendulum(c); }));
}

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.chkc) return monsters.Matches(call.chkc);
  int count = faceup_pendulums(call.tp);
  if (call.IsProbe()) return count > 0 && Duel::IsExistingTarget(monsters, count);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, monsters, count, count);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static bool pzcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsFaceup();
}

static bool pztg(const Call& call) { return Duel::CheckPendulumZones(call.tp); }

static void pzop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  if (Card c = step::RelatedSelf(call)) dd::Place(c, call.tp, LOCATION_PZONE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c, false);
  Xyz::AddProcedure(c, {.filter = material::OfArchetype(SET_DDD), .level = 8, .count = 2});

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(xyzcon)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();

  MonstersEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT, Side::You, is_pendulum)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 3))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(pzcon)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DDD, SET_DD}};
}

}  // namespace c18897163
