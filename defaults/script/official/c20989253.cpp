// Activate by targeting 1 face-up monster your opponent controls that is equipped with an
// Attraction Trap you control; equip this card to it. You control the equipped monster; it gains
// 500 ATK, is treated as an Amazement monster, and cannot activate its effects. You can only
// activate 1 card of this name per turn.
#include "card_script.h"

namespace c20989253 {

constexpr Passcode id = 20989253;

static bool eqfilter(Card monster, Effect e, Player tp) {
  return aux::CheckStealEquip(monster, e, tp) && monster.GetEquipGroup().IsExists([tp](Card c) {
    return c.IsTrap() && c.IsSetCard(SET_ATTRACTION) && c.IsControler(tp);
  });
}

static bool eqtg(const Call& call) {
  Query riders = Opposing(call.tp, LOCATION_MZONE).Where([e = call.e, tp = call.tp](Card m) {
    return eqfilter(m, e, tp);
  });
  if (call.chkc)
    return call.chkc->IsLocation(LOCATION_MZONE) && eqfilter(call.chkc, call.e, call.tp);
  if (call.IsProbe()) {
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsExistingTarget(riders);
  }
  Group target = step::Target(call.tp, HINTMSG_EQUIP, riders);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(target));
  return true;
}

static bool eqlimit(Effect e, Card monster) {
  return !monster.IsControler(e.GetHandlerPlayer()) || e.GetHandler().GetEquipTarget() == monster;
}

static void eqop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_SZONE) || !c.IsRelateToEffect(call.e) ||
      c.IsStatus(STATUS_LEAVE_CONFIRMED)) {
    return;
  }
  Card monster = step::FaceupTarget(call);
  if (!monster) return c.CancelToGrave(false);
  Duel::Equip(call.tp, c, monster);
  step::Give(c, c, EFFECT_EQUIP_LIMIT, eqlimit, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

// The card's controller is the player on whose side it stands: these apply to whichever monster
// it equips.
static bool held(Effect e) { return e.GetHandler().IsControler(e.GetHandlerPlayer()); }

static Player controlval(Effect e) { return e.GetHandlerPlayer(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_CONTROL | CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(aux::RemainFieldCost)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetCondition(held).SetValue(500).Register();
  EquipEffect(c, EFFECT_CANNOT_TRIGGER).SetCondition(held).Register();
  EquipEffect(c, EFFECT_ADD_SETCODE).SetCondition(held).SetValue(SET_AMAZEMENT).Register();
  EquipEffect(c, EFFECT_SET_CONTROL).SetValue(controlval).Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_AMAZEMENT, SET_ATTRACTION}};
}

}  // namespace c20989253
