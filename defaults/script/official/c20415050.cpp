// When you activate this card, you can also send 1 other card you control to the Graveyard. Add 1
// Hecahands monster from your Deck to your hand; then, if you sent a card to the Graveyard to
// activate this card, you can Set 1 Hecahands Spell or Trap with another name from your Deck. You
// can banish this card from your Graveyard: your opponent draws 1 card, then discards 1 card. Each
// effect of this card's name once per turn.
#include "families/hecahands.h"

namespace c20415050 {

constexpr Passcode id = 20415050;

struct PaidCost {
  bool paid_cost = false;
};

static Query fodder(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToGraveAsCost).Except(call.Handler());
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return true;
  if (!Duel::IsExistingMatchingCard(fodder(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return true;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, fodder(call));
  if (card && Duel::SendtoGrave(card, REASON_COST) > 0) {
    call.e.GetChainData<PaidCost>().paid_cost = true;
  }
  return true;
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return hecahands::IsMonster(c) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call));
  if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::ShuffleHand(call.tp);
  if (!call.e.GetChainData<PaidCost>().paid_cost) return;
  Query sets = Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return hecahands::Is(c) && c.IsSpellTrap() && c.IsSSetable() && !c.IsCode(id);
  });
  Card set = step::OfferFollowUp(call.tp, aux::Stringid(id, 3), HINTMSG_SET, sets);
  if (set) Duel::SSet(call.tp, set);
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.Opponent(), 1);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.Opponent(), 1));
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  return true;
}

static void drop(const Call& call) {
  Player opp = call.Opponent();
  if (Duel::Draw(opp, 1, REASON_EFFECT) == 0) return;
  Duel::ShuffleHand(opp);
  Duel::BreakEffect();
  Duel::DiscardHand(opp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_HANDES)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_HECAHANDS}};
}

}  // namespace c20415050
