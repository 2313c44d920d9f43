// When your opponent activates a card or effect, while you control a face-up Noble Knight monster
// and a face-up Noble Arms Equip card: you can send this card from your hand to the Graveyard;
// destroy 1 face-up Noble Arms Equip card you control, and if you do, negate the activation, and if
// it was a card activation, send that card to the Graveyard. You can use this effect of this card's
// name only once per turn.
#include "families/noble_knight.h"

namespace c24027078 {

constexpr Passcode id = 24027078;

static Query own_arms(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where(noble_knight::IsFaceupArmsEquip);
}

static bool negcon(const Call& call) {
  return call.ep != call.tp &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && noble_knight::IsKnight(c);
         })) &&
         Duel::IsExistingMatchingCard(own_arms(call));
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  Group arms = Duel::GetMatchingGroup(own_arms(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = arms, .count = 1});
  return true;
}

static void negop(const Call& call) {
  Card arms = step::SelectOne(call.tp, HINTMSG_DESTROY, own_arms(call));
  if (!arms || Duel::Destroy(arms, REASON_EFFECT) == 0) return;
  if (!Duel::NegateActivation(call.ev)) return;
  if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::SendtoGrave(call.eg, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NOBLE_ARMS, SET_NOBLE_KNIGHT}};
}

}  // namespace c24027078
