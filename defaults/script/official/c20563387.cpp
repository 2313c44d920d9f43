// 3 Level 5 monsters. You can target 1 other face-up Xyz Monster you control; equip this card to
// it. It gains 2000 ATK, and if it would be destroyed, this card is destroyed instead. While the
// card this card names is among its materials: you can detach 1 material from this card, then
// target 1 card on the field; banish it.
#include "families/number.h"

namespace c20563387 {

constexpr Passcode id = 20563387;
constexpr Passcode kNamed = 93568288;

static Query xyzs(const Call& call) {
  return Own(call.tp, LOCATION_MZONE)
      .Where([](Card m) { return m.IsFaceup() && m.IsType(TYPE_XYZ); })
      .Except(call.Handler());
}

static bool eqtg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, xyzs(call));
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && step::CanTarget(call, xyzs(call));
  }
  step::Target(call.tp, HINTMSG_EQUIP, xyzs(call));
  return true;
}

static bool only_that_monster(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || !tc.IsControler(call.tp)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  if (!Duel::Equip(call.tp, c, tc)) return;
  constexpr ResetFlags kWhileEquipped = RESET_EVENT | RESETS_STANDARD;
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetLabelObject(tc)
      .SetValue(only_that_monster)
      .SetReset(kWhileEquipped)
      .Register();
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(2000).SetReset(kWhileEquipped).Register();
  EquipEffect(c, EFFECT_DESTROY_SUBSTITUTE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(1)
      .SetReset(kWhileEquipped)
      .Register();
}

static bool rmcon(const Call& call) {
  return call.Handler().GetOverlayGroup().IsExists([](Card c) { return c.IsCode(kNamed); });
}

static bool rmtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE,
                                Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 3});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(rmcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}, .xyz_number = 80};
}

}  // namespace c20563387
