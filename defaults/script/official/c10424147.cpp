// You can discard 1 card, then target 1 face-up Super Quantum monster you control; Xyz Summon 1
// Super Quantal Mech Beast Xyz monster that shares an Attribute with it from your Extra Deck, using
// only that monster as material. You can send this face-up card to the Graveyard, then target 3
// Super Quantal Mech Beast Xyz monsters with different names among your face-up monsters and your
// Graveyard; Special Summon 1 card 84025439 from your Extra Deck, and attach those targets to it as
// material.
#include "families/super_quant.h"

namespace c10424147 {

constexpr Passcode id = 10424147;
constexpr Passcode kSummit = 84025439;

static Query summonable_xyz(const Call& call, Card material) {
  return Own(call.tp, LOCATION_EXTRA).Where([call, material](Card x) {
    return super_quant::IsMechBeast(x) && x.IsAttribute(material.GetAttribute()) &&
           Xyz::CanSummonOnTop(call, material, x);
  });
}

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card m) {
    return m.IsFaceup() && m.IsSetCard(SET_SUPER_QUANTUM) && Xyz::MayBeSoleMaterial(call.tp, m) &&
           Duel::IsExistingMatchingCard(summonable_xyz(call, m));
  });
}

static bool xyztg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, materials(call));
  step::Target(call.tp, HINTMSG_TARGET, materials(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void xyzop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsFacedown() || !tc.IsControler(call.tp) || tc.IsImmuneToEffect(call.e)) return;
  if (!Xyz::MayBeSoleMaterial(call.tp, tc)) return;
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable_xyz(call, tc));
  if (xyz) Xyz::SummonOnTop(call, tc, xyz);
}

static Group beasts(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([e = call.e](Card c) {
        return (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) && super_quant::IsMechBeast(c) &&
               c.IsCanBeEffectTarget(e);
      }));
}

static Query summit(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([call](Card c) {
    return c.IsCode(kSummit) && c.IsCanBeSpecialSummoned(call.e, call.tp) &&
           Duel::GetLocationCountFromEx(call.tp, {}, c, {.user = call.rp}) > 0;
  });
}

static const Pick& three_names() {
  static const Pick pick = {.min = 3, .check = aux::dncheck};
  return pick;
}

static bool gmtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return beasts(call).GetClassCount(&Card::GetCode) > 2 &&
           Duel::IsExistingMatchingCard(summit(call));
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_XMATERIAL);
  Duel::SetTargetCard(aux::SelectUnselectGroup(call.tp, beasts(call), three_names()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void gmop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summit(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  Group attached =
      Duel::GetTargetCards(call.e).Filter([e = call.e](Card c) { return !c.IsImmuneToEffect(e); });
  if (!attached.empty()) Duel::Overlay(monster, attached);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::Discard())
      .SetTarget(xyztg)
      .SetOperation(xyzop)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(gmtg)
      .SetOperation(gmop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSummit},
          .listed_series = {SET_SUPER_QUANTUM, SET_SUPER_QUANTAL_MECH_BEAST}};
}

}  // namespace c10424147
