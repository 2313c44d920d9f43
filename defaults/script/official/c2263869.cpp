// Send 1 monster from your Extra Deck to the Graveyard, then target 1 of the opponent's monsters of
// the same kind (Fusion, Synchro, Xyz, Pendulum or Link): shuffle it into the Deck. The opponent
// cannot activate monster effects in response.
#include "card_script.h"

namespace c2263869 {

constexpr Passcode id = 2263869;

static CardType kinds_of(Card c) { return c.GetType() & (TYPE_EXTRA | TYPE_PENDULUM); }

static Query targets(const Call& call, CardType kinds) {
  return Opposing(call.tp, LOCATION_MZONE).Where([e = call.e, kinds](Card c) {
    return c.IsFaceup() && c.IsType(kinds) && c.IsAbleToDeck() && c.IsCanBeEffectTarget(e);
  });
}

static bool cost(const Call& call) {
  Query payable = Own(call.tp, LOCATION_EXTRA).Where([&call](Card c) {
    return c.IsAbleToGraveAsCost() && Duel::IsExistingMatchingCard(targets(call, kinds_of(c)));
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(payable);
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, payable);
  Duel::SendtoGrave(sent, REASON_COST);
  call.e.SetLabel(kinds_of(sent));
  return true;
}

static bool may_respond(Effect response, Player responding, Player limiting) {
  return responding == limiting || !response.IsMonsterEffect();
}

static bool target(const Call& call) {
  Query monsters = targets(call, call.e.GetLabel<CardType>());
  if (call.IsProbe()) return !call.chkc || monsters.Matches(call.chkc);
  Duel::SetOperationInfo(CATEGORY_TODECK,
                         TheCards(step::Target(call.tp, HINTMSG_TODECK, monsters)));
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) Duel::SetChainLimit(may_respond);
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2263869
