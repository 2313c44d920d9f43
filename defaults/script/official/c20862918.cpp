// Banish 2 monsters with the same original Type and Attribute but different original names from
// your hand or face-up field: add 1 monster of that Type and Attribute with another original name
// than both from your Deck to your hand. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c20862918 {

constexpr Passcode id = 20862918;

static Query third(Player tp, Card a, Card b) {
  return Own(tp, LOCATION_DECK).Where([a, b](Card c) {
    return c.GetOriginalRace() == a.GetOriginalRace() &&
           c.GetOriginalAttribute() == a.GetOriginalAttribute() &&
           c.GetOriginalCode() != a.GetOriginalCode() &&
           c.GetOriginalCode() != b.GetOriginalCode() && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool banishable(Card c) {
  return (c.IsLocation(LOCATION_HAND) || c.IsFaceup()) && c.IsMonster() && c.IsAbleToRemoveAsCost();
}

static Query seconds(Player tp, Card first) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Except(first).Where([tp, first](Card c) {
    return banishable(c) && c.GetOriginalRace() == first.GetOriginalRace() &&
           c.GetOriginalAttribute() == first.GetOriginalAttribute() &&
           c.GetOriginalCode() != first.GetOriginalCode() &&
           Duel::IsExistingMatchingCard(third(tp, c, first));
  });
}

static Query firsts(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where([tp](Card c) {
    return banishable(c) && Duel::IsExistingMatchingCard(seconds(tp, c));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsExistingMatchingCard(firsts(call.tp));
  }
  call.e.SetLabel(0);
  Card first = step::SelectOne(call.tp, HINTMSG_REMOVE, firsts(call.tp));
  Card second = step::SelectOne(call.tp, HINTMSG_REMOVE, seconds(call.tp, first));
  Group both = Group(first).AddCard(second);
  Duel::SetTargetCard(both);
  Duel::Remove(both, POS_FACEUP, REASON_COST);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Group keys = Duel::GetChainInfo().target_cards;
  if (keys.size() < 2) return;
  step::AddToHand(call.tp, third(call.tp, keys[0], keys[1]));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetLabel(0)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20862918
