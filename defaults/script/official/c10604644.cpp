// You can Special Summon this card from your hand, and if you do, target 1 Therion monster or
// Machine monster in your Graveyard; equip it to this card. When your opponent activates a card or
// effect (Quick Effect): you can send 1 Therion monster card from your hand or face-up field to the
// Graveyard; negate that effect. A Therion monster equipped with this card gains 700 ATK and this
// card's second effect. You can use each effect of this card's name once per turn.
#include "families/therion.h"

namespace c10604644 {

constexpr Passcode id = 10604644;

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && Duel::IsChainDisablable(call.ev);
}

static Query spent(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Where([](Card c) {
    return therion::Is(c) && c.IsOriginalType(TYPE_MONSTER) &&
           (c.IsLocation(LOCATION_HAND) || c.IsFaceup()) && c.IsAbleToGraveAsCost();
  });
}

static bool negcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spent(call));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SendtoGrave(step::SelectOne(call.tp, HINTMSG_TOGRAVE, spent(call)), REASON_COST);
  return true;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return !call.re.GetHandler().IsDisabled();
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  therion::AddEquipSummon<RACE_MACHINE>(c, id);

  Effect negate = Quick(c, LOCATION_MZONE, EVENT_CHAINING)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_DISABLE)
                      .SetCountLimit(1, {id, 1})
                      .SetCondition(negcon)
                      .SetCost(negcost)
                      .SetTarget(negtg)
                      .SetOperation(negop)
                      .Register();
  therion::AddEquipBonus(c, negate);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THERION}};
}

}  // namespace c10604644
