// Return up to 2 other cards on the field to the hand. Then each player places as many cards from
// their hand on the bottom of the Deck, in any order, as were returned to it. You can activate only
// 1 card of this name per turn.
#include "card_script.h"

namespace c2729965 {

constexpr Passcode id = 2729965;

static Query returnable() { return Both(LOCATION_ONFIELD).Where(&Card::IsAbleToHand); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable().Except(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_EITHER, LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_EITHER, LOCATION_HAND));
  return true;
}

static void place_on_bottom(Player player, int count) {
  Group hand = Duel::GetMatchingGroup(Own(player, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (count == 0 || hand.size() < count) return;
  Group chosen = step::Select(player, HINTMSG_TODECK, hand, count);
  Duel::SendtoDeck(chosen, SEQ_DECKBOTTOM, REASON_EFFECT);
  int arrived = chosen.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); });
  if (arrived > 1) Duel::SortDeckbottom(player, player, arrived);
}

static void activate(const Call& call) {
  Group chosen =
      step::Select(call.tp, HINTMSG_RTOHAND, returnable().Except(step::RelatedSelf(call)), 1, 2);
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  if (Duel::SendtoHand(chosen, REASON_EFFECT) == 0) return;
  if (chosen.Match([](Card c) { return c.IsLocation(LOCATION_HAND); }).empty()) return;

  auto [yours, theirs] = chosen.Split([&call](Card c) { return c.IsControler(call.tp); });
  if (!yours.empty()) Duel::ShuffleHand(call.tp);
  if (!theirs.empty()) Duel::ShuffleHand(call.Opponent());
  Duel::BreakEffect();
  place_on_bottom(call.tp, yours.size());
  place_on_bottom(call.Opponent(), theirs.size());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2729965
