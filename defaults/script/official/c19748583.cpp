// You can target 1 Noble Knight monster you control; equip this card from your hand or Graveyard to
// it. You can use this effect of this card's name only once per turn. The equipped monster gains
// 300 ATK. If a LIGHT monster equipped with this card would be destroyed by a card effect, you can
// destroy this card instead. At the start of the Damage Step, if a DARK monster equipped with this
// card battles an opponent's monster: you can destroy that opponent's monster, then destroy this
// card.
#include "families/noble_knight.h"

namespace c19748583 {

constexpr Passcode id = 19748583;

static bool eqtg(const Call& call) {
  Query knights = Own(call.tp, LOCATION_MZONE).Where(noble_knight::IsFaceupKnight);
  if (call.chkc) return step::CanTarget(call, knights);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && step::CanTarget(call, knights);
  }
  step::Target(call.tp, HINTMSG_EQUIP, knights);
  Card self = call.Handler();
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(self));
  if (self.IsLocation(LOCATION_GRAVE)) Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(self));
  return true;
}

static bool admits(Effect, Card c) { return noble_knight::IsKnight(c); }

static void eqop(const Call& call) {
  Card self = step::RelatedSelf(call);
  if (!self) return;
  Card tc = step::RelatedTarget(call);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || !tc.IsControler(call.tp) ||
      tc.IsFacedown()) {
    Duel::SendtoGrave(self, REASON_EFFECT);
    return;
  }
  if (Duel::Equip(call.tp, self, tc)) step::Give(self, self, EFFECT_EQUIP_LIMIT, admits);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  Card equipped = c.GetEquipTarget();
  if (call.IsProbe()) {
    return (call.r & REASON_EFFECT) && equipped && equipped.IsAttribute(ATTRIBUTE_LIGHT) &&
           !c.IsReason(REASON_REPLACE) && c.IsDestructable(call.e) &&
           !c.IsStatus(STATUS_DESTROY_CONFIRMED);
  }
  return Duel::SelectEffectYesNo(call.e.GetOwnerPlayer(), c, aux::SystemString(96));
}

static void repop(const Call& call) {
  Duel::Destroy(call.Handler(), REASON_EFFECT | REASON_REPLACE);
}

static bool descon(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  return equipped && equipped.IsAttribute(ATTRIBUTE_DARK) &&
         (equipped == Duel::GetAttacker() || equipped == Duel::GetAttackTarget());
}

static bool destg(const Call& call) {
  Card self = call.Handler();
  Card equipped = self.GetEquipTarget();
  // Only while it is still in the battle: one that has moved on since is another card, though the
  // battle still names it.
  Card opposing = equipped ? equipped.GetBattleTarget() : Card();
  if (call.IsProbe()) {
    return opposing && opposing.IsRelateToBattle() && opposing.IsControler(call.Opponent());
  }
  Group both(opposing);
  both.AddCard(self);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(both));
  return true;
}

static void desop(const Call& call) {
  Card self = step::RelatedSelf(call);
  if (!self || !self.GetEquipTarget()) return;
  Card opposing = self.GetEquipTarget().GetBattleTarget();
  if (!opposing || !opposing.IsRelateToBattle()) return;
  if (Duel::Destroy(opposing, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::Destroy(self, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(300).Register();

  EquipEffect(c, EFFECT_DESTROY_REPLACE)
      .SetType(EFFECT_TYPE_EQUIP | EFFECT_TYPE_CONTINUOUS)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTarget(reptg)
      .SetOperation(repop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_START)
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOBLE_KNIGHT}};
}

}  // namespace c19748583
