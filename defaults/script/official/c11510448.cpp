// 3 Level 4 monsters. Once per turn, you can also Xyz Summon this card by using 1 Zoodiac monster
// you control, except a copy of this card, as material. It gains ATK and DEF equal to the ATK and
// DEF of the Zoodiac monsters attached to it. Once per turn: you can detach 1 material from this
// card, then target 1 Xyz Monster you control and 1 Zoodiac monster in your Graveyard; attach that
// monster to the Xyz Monster as material.
#include "families/zoodiac.h"

namespace c11510448 {

constexpr Passcode id = 11510448;

static Query xyzs(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsXyzMonster();
  });
}

static Query zoodiacs(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return zoodiac::Is(c) && c.IsMonster(); });
}

static bool mattg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(xyzs(call)) && Duel::IsExistingTarget(zoodiacs(call));
  }
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  step::Target(call.tp, aux::Stringid(id, 2), xyzs(call));
  Group attached = step::Target(call.tp, aux::Stringid(id, 3), zoodiacs(call));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(attached));
  return true;
}

static void matop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  Card xyz = targets.Find([](Card c) { return c.IsLocation(LOCATION_MZONE); });
  Group attached = targets.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
  if (xyz && xyz.IsFaceup() && !xyz.IsImmuneToEffect(call.e) && !attached.empty()) {
    Duel::Overlay(xyz, attached);
  }
}

static void initial_effect(Card c) {
  zoodiac::AddXyzProcedure(c, id, 3);
  zoodiac::AddStatsFromMaterials(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ZOODIAC}};
}

}  // namespace c11510448
