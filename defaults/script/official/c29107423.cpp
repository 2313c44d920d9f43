// You can Tribute this card; add 1 of the listed monster from your Deck to your hand, then place 1
// Level 3 or lower Plant monster from your Deck on top of your Deck, then you can Normal Summon
// that listed monster. You can banish this card from your Graveyard; shuffle 1 face-up Black Rose
// Dragon or the other listed Synchro Monster from your Graveyard or banishment into the Extra Deck.
// You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c29107423 {

constexpr Passcode id = 29107423;
constexpr Passcode kSearched = 17720747, kOtherRose = 40139997;

static bool small_plant(Card c) { return c.IsRace(RACE_PLANT) && c.IsLevelBelow(3); }

static Query searched(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsCode(kSearched) && c.IsAbleToHand() &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(small_plant).Except(c));
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void thop(const Call& call) {
  Player tp = call.tp;
  Card card = step::SelectOne(tp, HINTMSG_ATOHAND, searched(call));
  if (card && Duel::SendtoHand(card, REASON_EFFECT) > 0 && card.IsLocation(LOCATION_HAND)) {
    Duel::ConfirmCards(call.Opponent(), card);
    Duel::ShuffleHand(tp);
  }
  Card plant = step::SelectOne(tp, aux::Stringid(id, 2), Own(tp, LOCATION_DECK).Where(small_plant));
  if (!plant) return;
  Duel::ShuffleDeck(tp);
  Duel::MoveSequence(plant, 0);
  Duel::ConfirmDecktop(tp, 1);
  Query summonable = Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsCode(kSearched) && c.IsSummonable(NormalSummonOptions{});
  });
  if (!Duel::IsExistingMatchingCard(summonable) || !Duel::SelectYesNo(tp, aux::Stringid(id, 3))) {
    return;
  }
  if (Card monster = step::SelectOne(tp, HINTMSG_SUMMON, summonable)) Duel::Summon(tp, monster);
}

static Query returned(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
                                      .Where([](Card c) {
                                        return c.IsFaceup() &&
                                               c.IsCode({CARD_BLACK_ROSE_DRAGON, kOtherRose}) &&
                                               c.IsAbleToExtra();
                                      })
                                      .Except(call.Handler()));
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned(call));
  Duel::SetOperationInfo(CATEGORY_TOEXTRA,
                         CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_REMOVED));
  return true;
}

static void tdop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, returned(call));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOEXTRA)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSearched, CARD_BLACK_ROSE_DRAGON, kOtherRose}};
}

}  // namespace c29107423
