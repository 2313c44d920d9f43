// You can send Dragon monsters from your hand or face-up field, this card among them if you like,
// to the Graveyard; add 1 Dragon monster from your Deck to your hand whose Level equals the total
// of their original Levels. You can banish this card from your Graveyard, then target 1 Level 8
// LIGHT or DARK Dragon monster in your Graveyard; add it to your hand. Each once per turn.
#include "card_script.h"

namespace c15381421 {

constexpr Passcode id = 15381421;

static bool is_dragon(Card c) { return c.IsMonster() && c.IsRace(RACE_DRAGON); }

static Query deck_dragons(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) { return is_dragon(c) && c.IsAbleToHand(); });
}

static Query searchable(Player tp, int level) {
  return deck_dragons(tp).Where([level](Card c) { return c.IsLevel(level); });
}

static Pick sum_matches_a_dragon(const Call& call, int candidates) {
  int highest = 0;
  for (Card c : Duel::GetMatchingGroup(deck_dragons(call.tp)))
    highest = std::max(highest, c.GetLevel());
  GroupCheck check = [tp = call.tp, highest](const Group& sent) -> Verdict {
    int sum = sent.GetSum(&Card::GetOriginalLevel);
    return {Duel::IsExistingMatchingCard(searchable(tp, sum)), sum > highest};
  };
  return {.min = 1,
          .max = candidates,
          .check = check,
          .kind = &Card::GetOriginalLevel,
          .hint = HINTMSG_TOGRAVE,
          .finish = check};
}

static Group sendable(const Call& call) {
  Group hand = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND).Where(is_dragon));
  Group field = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && is_dragon(c); }));
  return hand.Merge(field).Filter(
      [](Card c) { return c.GetOriginalLevel() > 0 && c.IsAbleToGraveAsCost(); });
}

static bool thcost(const Call& call) {
  Group candidates = sendable(call);
  Pick pick = sum_matches_a_dragon(call, candidates.size());
  if (call.IsProbe()) return aux::CanSelectGroup(candidates, pick);
  Group sent = aux::SelectUnselectGroup(call.tp, candidates, pick);
  call.e.SetLabel(sent.GetSum(&Card::GetOriginalLevel));
  Duel::SendtoGrave(sent, REASON_COST);
  return true;
}

static bool thtg(const Call& call) {
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, searchable(call.tp, call.e.GetLabel()));
}

static bool gyfilter(Card c) {
  return is_dragon(c) && c.IsLevel(8) && c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK) &&
         c.IsAbleToHand();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, gyfilter)))
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15381421
