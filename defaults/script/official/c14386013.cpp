// Discard 1 card: add 1 of the board whose messages this family spells, or 1 Level 8 Fiend
// monster, from your Deck or Graveyard to your hand. You can only activate 1 card of this name per
// turn. Once per turn, except the turn this card was sent to the Graveyard: you can banish this
// card from your Graveyard; place any number of the board and Spirit Message cards with different
// names from your hand and Graveyard on the bottom of your Deck in any order, then draw that many
// cards.
#include "card_script.h"

namespace c14386013 {

constexpr Passcode id = 14386013;

static bool thfilter(Card c) {
  return (c.IsCode(CARD_DESTINY_BOARD) ||
          (c.IsRace(RACE_FIEND) && c.IsMonster() && c.IsLevel(8))) &&
         c.IsAbleToHand();
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(thfilter);
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, step::GraveGuarded(call, searched(call)));
}

static bool tdfilter(Card c) {
  return (c.IsCode(CARD_DESTINY_BOARD) || c.IsSetCard(SET_SPIRIT_MESSAGE)) && c.IsAbleToDeck();
}

static Group pool(const Call& call) {
  return Duel::GetMatchingGroup(
      step::GraveGuarded(call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(tdfilter)));
}

static Pick returned(const Group& cards) {
  return {.min = 1, .max = cards.GetClassCount(&Card::GetCode), .check = aux::dncheck};
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) {
    Group cards = pool(call);
    return Duel::IsPlayerCanDraw(call.tp) && !cards.empty() &&
           aux::CanSelectGroup(cards, returned(cards));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  Group cards = pool(call);
  if (cards.empty()) return;
  Pick pick = returned(cards);
  pick.hint = HINTMSG_TODECK;
  Group chosen = aux::SelectUnselectGroup(call.tp, cards, pick);
  if (chosen.empty()) return;
  Duel::ConfirmCards(call.Opponent(), chosen);
  Duel::SendtoDeck(chosen, SEQ_DECKBOTTOM, REASON_EFFECT);
  int n = Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); });
  if (n <= 0) return;
  Duel::SortDeckbottom(call.tp, call.tp, n);
  Duel::BreakEffect();
  Duel::Draw(call.tp, n, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther())
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DESTINY_BOARD},
          .listed_series = {SET_SPIRIT_MESSAGE}};
}

}  // namespace c14386013
