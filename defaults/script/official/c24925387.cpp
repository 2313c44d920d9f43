// Put another Adamancipator card from your hand on top of your Deck: Special Summon this card from
// your hand. Excavate the top 5 cards of your Deck: you can Special Summon 1 excavated Level 4 or
// lower Rock monster; put the rest on the bottom of the Deck in any order. Each once per turn.
#include "families/adamancipator.h"

namespace c24925387 {

constexpr Passcode id = 24925387;

static bool spcostfilter(Card c) { return adamancipator::IsMember(c) && c.IsAbleToDeckAsCost(); }

static bool spcost(const Call& call) {
  Query cards = Own(call.tp, LOCATION_HAND).Where(spcostfilter).Except(call.Handler());
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, cards);
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_COST);
  Duel::ConfirmDecktop(call.tp, 1);
  return true;
}

static bool excavspfilter(Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_ROCK); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCost(spcost)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();

  adamancipator::AddExcavation(c, id, excavspfilter);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ADAMANCIPATOR}};
}

}  // namespace c24925387
