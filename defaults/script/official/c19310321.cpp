// You can banish this card from your Graveyard, then target 1 Xyz monster you control that has no
// material and 2 Heraldic Beast cards in your Graveyard; attach those cards to that monster as
// material. You can only use this effect of this card's name once per turn.
#include "families/heraldic_beast.h"

namespace c19310321 {

constexpr Passcode id = 19310321;

static Query bare_xyz(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_XYZ) && c.GetOverlayCount() == 0;
  });
}

static Query beasts(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(heraldic_beast::Is).Except(call.Handler());
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(bare_xyz(call)) && Duel::IsExistingTarget(beasts(call), 2);
  }
  Card xyz = step::Target(call.tp, aux::Stringid(id, 1), bare_xyz(call)).GetFirst();
  call.e.SetLabelObject(xyz);
  Group attached = step::Target(call.tp, aux::Stringid(id, 2), beasts(call), 2);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(attached));
  return true;
}

static void operation(const Call& call) {
  Card xyz = call.e.GetLabelObject<Card>();
  if (!xyz || xyz.IsFacedown() || !xyz.IsRelateToEffect(call.e) || xyz.IsImmuneToEffect(call.e))
    return;
  Group attached = Duel::GetChainInfo().target_cards.Filter(
      [e = call.e, xyz](Card c) { return c != xyz && c.IsRelateToEffect(e); });
  if (!attached.empty()) Duel::Overlay(xyz, attached);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERALDIC_BEAST}};
}

}  // namespace c19310321
