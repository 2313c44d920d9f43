// Activate 1 of these effects:
// - Target 1 face-up Union monster you control and 1 other face-up monster you control that it can
//   be equipped to: equip the Union monster to it.
// - Target 1 Union monster equipped to a monster in your Spell & Trap Zone: Special Summon it in
//   Attack Position.
#include "families/goat_union_dragons.h"

namespace c504700048 {

constexpr Passcode id = 504700048;

static bool partner(Card monster, Card unit) {
  return monster.IsFaceup() && unit.CheckEquipTarget(monster) &&
         aux::CheckUnionEquip(unit, monster);
}

static Query partners(const Call& call, Card unit) {
  return Own(call.tp, LOCATION_MZONE).Except(unit).Where([unit](Card monster) {
    return partner(monster, unit);
  });
}

static Query to_equip(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card unit) {
    return unit.IsFaceup() && unit.IsType(TYPE_UNION) &&
           Duel::IsExistingTarget(partners(call, unit));
  });
}

static Query to_summon(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([e = call.e, tp = call.tp](Card unit) {
    return unit.IsFaceup() && goat_union_dragons::IsEquippedUnion(unit) &&
           unit.IsCanBeSpecialSummoned(e, tp);
  });
}

// A zone for the equipped Union monster besides the one that this card takes when it is activated
// from the hand.
static bool has_equip_zone(const Call& call) {
  int free = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  if (call.Handler().IsLocation(LOCATION_HAND)) --free;
  return free > 0;
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  bool equip = Duel::IsExistingTarget(to_equip(call)) && has_equip_zone(call);
  bool summon = Duel::IsExistingTarget(to_summon(call)) && step::HasRoom(call.tp);
  if (call.IsProbe()) return equip || summon;
  std::vector<StringId> offered;
  if (equip) offered.push_back(aux::Stringid(id, 1));
  if (summon) offered.push_back(aux::Stringid(id, 2));
  if (offered.empty()) step::NothingFound();
  int chosen = Duel::SelectOption(call.tp, offered);
  int mode = equip ? chosen : 1;
  call.e.SetLabel(mode);
  if (mode == 0) {
    call.e.SetCategory(CATEGORY_EQUIP);
    Card unit = step::Target(call.tp, HINTMSG_EQUIP, to_equip(call)).GetFirst();
    step::Target(call.tp, HINTMSG_EQUIP, partners(call, unit));
    call.e.SetLabelObject(unit);
    return true;
  }
  call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
  Group unit = step::Target(call.tp, HINTMSG_SPSUMMON, to_summon(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(unit));
  return true;
}

static void equip(const Call& call) {
  Card unit = call.e.GetLabelObject<Card>();
  Group targets = Duel::GetChainInfo().target_cards;
  Card monster = targets[0] == unit ? targets[1] : targets[0];
  if (!unit || !monster || !unit.IsFaceup() || !monster.IsFaceup() ||
      !unit.IsRelateToEffect(call.e) || !monster.IsRelateToEffect(call.e) ||
      !aux::CheckUnionEquip(unit, monster)) {
    return;
  }
  if (Duel::Equip(call.tp, unit, monster, {.face_up = false})) aux::SetUnionState(unit);
}

static void activate(const Call& call) {
  if (call.e.GetLabel() == 0) {
    equip(call);
  } else if (Card unit = step::RelatedTarget(call)) {
    Duel::SpecialSummon(unit, call.tp, {.position = POS_FACEUP_ATTACK});
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700048
