// Once per turn by name, while you control a face-up Exosister monster: you can Special Summon this
// card from your hand, and if you control a face-up specific card, you gain 800 LP. Once per turn,
// if your opponent makes a card leave a Graveyard: you can Special Summon 1 Exosister Xyz monster
// from your Extra Deck, using this face-up card you control as its material.
#include "card_script.h"

namespace c16474916 {

constexpr Passcode id = 16474916;
constexpr Passcode kPartner = 43863925;
constexpr SummonOptions kXyzSummon = {.type = SUMMON_TYPE_XYZ};

static bool exosister(Card c) { return c.IsFaceup() && c.IsSetCard(SET_EXOSISTER); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(exosister));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp) || !step::SummonSelf(call)) return;
  Query partner = Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(kPartner);
  });
  if (!Duel::IsExistingMatchingCard(partner)) return;
  Duel::BreakEffect();
  Duel::Recover(call.tp, 800, REASON_EFFECT);
}

static bool xyzcon(const Call& call) { return call.rp == call.Opponent(); }

static Query xyzs(const Call& call) {
  Card c = call.Handler();
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA).Where([call, c, tp](Card xyz) {
    return xyz.IsType(TYPE_XYZ, {xyz, SUMMON_TYPE_XYZ, tp}) && xyz.IsSetCard(SET_EXOSISTER) &&
           c.IsCanBeXyzMaterial(xyz, tp) &&
           Duel::GetLocationCountFromEx(tp, Group().AddCard(c), xyz) > 0 &&
           xyz.IsCanBeSpecialSummoned(call.e, tp, kXyzSummon);
  });
}

static bool may_use_alone(const Call& call) {
  Group must = aux::GetMustBeMaterialGroup(call.tp, REASON_XYZ);
  return must.empty() || (must.size() == 1 && must.IsContains(call.Handler()));
}

static bool xyztg(const Call& call) {
  if (call.IsProbe()) return may_use_alone(call) && Duel::IsExistingMatchingCard(xyzs(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void xyzop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsFaceup() || !c.IsRelateToEffect(call.e) || c.IsControler(call.Opponent()) ||
      c.IsImmuneToEffect(call.e)) {
    return;
  }
  if (!may_use_alone(call)) return;
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, xyzs(call));
  if (!xyz) return;
  Group self = Group().AddCard(c);
  xyz.SetMaterial(self);
  Duel::Overlay(xyz, self);
  if (Duel::SpecialSummon(xyz, call.tp, kXyzSummon) > 0) xyz.CompleteProcedure();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RECOVER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_LEAVE_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(xyzcon)
      .SetTarget(xyztg)
      .SetOperation(xyzop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_EXOSISTER}};
}

}  // namespace c16474916
