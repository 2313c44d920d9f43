// Must be Ritual Summoned. You can reveal this card in your hand: add 1 Dark Magician, or 1
// non-Ritual monster that mentions it, from your Deck to your hand, then place 1 card from your
// hand on top of your Deck. When your opponent activates a monster effect: you can return this
// card to the hand; Special Summon 1 Dark Magician from your Graveyard, and if you do, negate that
// effect. Each effect once per turn.
#include "families/chaos.h"

namespace c12266229 {

constexpr Passcode id = 12266229;

static bool thfilter(Card c) {
  return ((c.IsMonster() && c.ListsCode(CARD_DARK_MAGICIAN) && !c.IsType(TYPE_RITUAL)) ||
          c.IsCode(CARD_DARK_MAGICIAN)) &&
         c.IsAbleToHand();
}

static bool thcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.IsPublic();
  Duel::ConfirmCards(call.Opponent(), c);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(thfilter));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void thop(const Call& call) {
  if (!step::SearchOne(call.tp, Own(call.tp, LOCATION_DECK).Where(thfilter))) return;
  Duel::ShuffleHand(call.tp);
  Duel::ShuffleDeck(call.tp);
  Duel::BreakEffect();
  Card back = step::SelectOne(call.tp, HINTMSG_TODECK,
                              Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (back) Duel::SendtoDeck(back, SEQ_DECKTOP, REASON_EFFECT);
}

static bool negcon(const Call& call) {
  return call.ep == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::IsChainDisablable(call.ev);
}

static Query magicians(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCode(CARD_DARK_MAGICIAN) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool negtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAbleToHand() && (step::HasRoom(call.tp) || c.IsInMainMZone()) &&
           Duel::IsExistingMatchingCard(magicians(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(c));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoHand(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_HAND) ||
      !step::HasRoom(call.tp)) {
    return;
  }
  Card magician = step::SelectOne(call.tp, HINTMSG_SPSUMMON, magicians(call));
  if (magician && Duel::SpecialSummon(magician, call.tp) > 0) Duel::NegateEffect(call.ev);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Ignition(c, LOCATION_HAND)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TODECK)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON | CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {21082832, CARD_DARK_MAGICIAN}};
}

}  // namespace c12266229
