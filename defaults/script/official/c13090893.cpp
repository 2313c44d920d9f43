// While a face-up Field Spell is on the field: you can Special Summon this card from your hand. You
// can banish this card from your Graveyard together with 1 Link monster you control; destroy 1 card
// your opponent controls. You can use each effect of this card's name only once per turn.
#include "families/conditional_self_summons.h"

namespace c13090893 {

constexpr Passcode id = 13090893;

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_ONFIELD).Where([](Card c) { return c.IsFaceup() && c.IsType(TYPE_FIELD); }));
}

static Query links(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsType(TYPE_LINK) && c.IsAbleToRemoveAsCost();
  });
}

static bool descost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToRemoveAsCost() && Duel::IsExistingMatchingCard(links(call));
  Group banished = step::Select(call.tp, HINTMSG_REMOVE, links(call)).Clone();
  banished.AddCard(c);
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

static bool destg(const Call& call) {
  Group theirs = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_ONFIELD);
  if (call.IsProbe()) return !theirs.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = theirs, .count = 1});
  return true;
}

static void desop(const Call& call) {
  Group card = step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD));
  if (card.empty()) return;
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  conditional_self_summons::SelfSummon(c, spcon).SetCountLimit(1, id).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13090893
