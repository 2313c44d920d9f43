// If a card is sent from your opponent's hand or Deck to the Graveyard: you can Special Summon this
// card from your hand, then return 1 Special Summoned monster your opponent controls to the hand.
// If this card is sent from your hand or Deck to the Graveyard: each player sends the top 5 cards
// of their Deck to the Graveyard, then if a card of that name is in your Graveyard, you can Set 1
// Trap from your Graveyard. You can only use each effect once per turn.
#include "families/moved_card_summons.h"

namespace c25926710 {

constexpr Passcode id = 25926710;

static bool filter(Card moved, Player tp) {
  return moved.IsControler(tp.Opponent()) &&
         moved.IsPreviousLocation(LOCATION_HAND | LOCATION_DECK);
}

static bool returnable(Card c) { return c.IsSpecialSummoned() && c.IsAbleToHand(); }
static Query returns(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(returnable);
}

static bool sptg(const Call& call) {
  if (call.chkc) return returns(call).Matches(call.chkc);
  if (call.IsProbe()) return step::CanSummonSelf(call) && Duel::IsExistingTarget(returns(call));
  Group target = step::Target(call.tp, HINTMSG_RTOHAND, returns(call));
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) < 1) return;
  if (Card target = step::RelatedTarget(call)) {
    Duel::BreakEffect();
    Duel::SendtoHand(target, REASON_EFFECT);
  }
}

static bool millcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_DECK);
}

static bool milltg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDiscardDeck(call.tp, 5) &&
           Duel::IsPlayerCanDiscardDeck(call.Opponent(), 5);
  }
  Duel::SetOperationInfo(CATEGORY_DECKDES, Amount(PLAYER_ALL, 5));
  Duel::SetPossibleOperationInfo(CATEGORY_LEAVE_GRAVE, {.count = 1, .player = call.tp});
  return true;
}

static bool settable_trap(Card c) { return c.IsTrap() && c.IsSSetable(); }
static bool is_spirit(Card c) { return c.IsCode(CARD_EXCHANGE_SPIRIT); }

static void millop(const Call& call) {
  int milled = Duel::DiscardDeck(call.tp, 5, REASON_EFFECT);
  milled += Duel::DiscardDeck(call.Opponent(), 5, REASON_EFFECT);
  Query traps = step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE)).Where(settable_trap);
  if (milled <= 0 || !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(is_spirit)) ||
      !Duel::IsExistingMatchingCard(traps) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  if (Card trap = step::SelectFollowUp(call.tp, HINTMSG_SET, traps)) Duel::SSet(call.tp, trap);
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND, EVENT_TO_GRAVE, filter)
      .AddCategory(CATEGORY_TOHAND)
      .AddProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(millcon)
      .SetTarget(milltg)
      .SetOperation(millop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_EXCHANGE_SPIRIT}};
}

}  // namespace c25926710
