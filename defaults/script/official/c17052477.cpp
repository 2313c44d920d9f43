// Discard 5 cards: draw 2 cards. Your normal draw in your Draw Phase is 2 cards.
#include "card_script.h"

namespace c17052477 {

// The activation runs through three callbacks: cost makes the payment, target records who draws
// and how many, and activate draws from that record; the standing draw count is a separate effect
// sharing nothing with them.
constexpr Passcode id = 17052477;

static bool cost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    // The card itself never counts toward the five, so playing it from the hand takes six cards
    // there.
    Query others = Own(call.tp, LOCATION_HAND).Where(&Card::IsDiscardable).Except(c);
    return Duel::IsExistingMatchingCard(others, 5);
  }
  Duel::DiscardHand(call.tp, &Card::IsDiscardable, 5, 5, REASON_COST | REASON_DISCARD, c);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
}

static void activate(const Call& call) {
  if (step::RelatedSelf(call)) step::DrawTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_DRAW_COUNT, Side::You).SetValue(2).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17052477
