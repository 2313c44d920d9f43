// While you control a face-up Level 10 or higher "Exodia" monster: destroy all cards your opponent
// controls (once per turn by name). From your Graveyard, except the turn it was sent there: you
// can banish this card; add 1 Forbidden One monster from your Deck or Graveyard to your hand, or
// shuffle up to 5 face-up Forbidden One monsters from your Graveyard or banishment into the Deck
// (once per turn by name).
#include "families/exodia.h"

namespace c23617756 {

constexpr Passcode id = 23617756;
constexpr Timing kTheirTurn = TIMINGS_CHECK_MONSTER_E;

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_EXODIA) && c.IsLevelAbove(10);
  }));
}

static Query theirs(const Call& call) { return Opposing(call.tp, LOCATION_ONFIELD); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(theirs(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(theirs(call))));
  return true;
}

static void desop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(theirs(call));
  if (!cards.empty()) Duel::Destroy(cards, REASON_EFFECT);
}

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return exodia::IsForbiddenOne(c) && c.IsAbleToHand();
  });
}

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && exodia::IsForbiddenOne(c) && c.IsAbleToDeck();
  });
}

static bool gytg(const Call& call) {
  bool search = Duel::IsExistingMatchingCard(searchable(call));
  bool shuffle = Duel::IsExistingMatchingCard(returnable(call));
  if (call.IsProbe()) return search || shuffle;
  int option = Duel::SelectEffect(
      call.tp, {{search, aux::Stringid(id, 2)}, {shuffle, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  } else {
    call.e.SetCategory(CATEGORY_TODECK);
    Duel::SetOperationInfo(CATEGORY_TODECK,
                           CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_REMOVED));
  }
  return true;
}

static void gyop(const Call& call) {
  if (call.e.GetLabel() == 1) {
    Card found =
        step::SelectOne(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, searchable(call)));
    if (!found) return;
    Duel::SendtoHand(found, REASON_EFFECT, call.tp);
    Duel::ConfirmCards(call.Opponent(), found);
    return;
  }
  Group chosen =
      step::Select(call.tp, HINTMSG_TODECK, step::GraveGuarded(call, returnable(call)), 1, 5);
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  Duel::SendtoDeck(chosen, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, kTheirTurn)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, kTheirTurn)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(gytg)
      .SetOperation(gyop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_EXODIA, SET_FORBIDDEN_ONE}};
}

}  // namespace c23617756
