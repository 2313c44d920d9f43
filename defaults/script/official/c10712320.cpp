// Once per turn: you can target 1 face-up Vylon card you control that is equipped to a monster, and
// 1 other face-up monster on the field it could be equipped to; equip it to that monster.
#include "families/vylon.h"

namespace c10712320 {

constexpr Passcode id = 10712320;

static Query hosts(Card equip) {
  return Both(LOCATION_MZONE).Where([equip](Card c) {
    return c.IsFaceup() && c != equip.GetEquipTarget() && equip.CheckEquipTarget(c);
  });
}

static Query equips(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([](Card c) {
    return c.IsFaceup() && vylon::Is(c) && c.GetEquipTarget() && Duel::IsExistingTarget(hosts(c));
  });
}

static bool eqtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(equips(call));
  Card equip = step::Target(call.tp, HINTMSG_FACEUP, equips(call)).GetFirst();
  call.e.SetLabelObject(equip);
  step::Target(call.tp, HINTMSG_EQUIP, hosts(equip));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(equip));
  return true;
}

static void eqop(const Call& call) {
  Card equip = call.e.GetLabelObject<Card>();
  Card monster;
  for (Card tc : Duel::GetChainInfo(0).target_cards) {
    if (tc != equip) monster = tc;
  }
  // A monster that has left the field since, even to come back, is no longer the one targeted.
  if (!equip || !equip.IsRelateToEffect(call.e) || !monster || !monster.IsRelateToEffect(call.e)) {
    return;
  }
  Duel::Equip(call.tp, equip, monster);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VYLON}}; }

}  // namespace c10712320
