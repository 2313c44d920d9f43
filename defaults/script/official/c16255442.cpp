// Discard your whole hand, then add as many LIGHT monsters from your Graveyard to your hand.
#include "card_script.h"

namespace c16255442 {

// The hand is counted twice: target sizes the discard for the activation check and the announced
// operations, and activate counts again what was really discarded, which sets the number of
// monsters recovered.
constexpr Passcode id = 16255442;

static bool thfilter(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsAbleToHand(); }

static bool target(const Call& call) {
  Query light = Own(call.tp, LOCATION_GRAVE).Where(thfilter);
  if (call.IsProbe()) {
    int hand = Duel::GetFieldGroupCount(call.tp, LOCATION_HAND);
    // This card leaves the hand on activation, so a hand of 4 including it needs 3 LIGHT monsters
    // already in the Graveyard.
    if (call.Handler().IsLocation(LOCATION_HAND)) --hand;
    return hand > 0 && Duel::IsExistingMatchingCard(light, hand);
  }
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  Duel::SetOperationInfo(CATEGORY_HANDES, TheCards(hand));
  Duel::SetOperationInfo(CATEGORY_TOHAND,
                         {.cards = Duel::GetMatchingGroup(light), .count = hand.size()});
  return true;
}

static void activate(const Call& call) {
  Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_HAND), REASON_EFFECT | REASON_DISCARD);
  // Discards that ended up elsewhere than the Graveyard don't count.
  int discarded =
      Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
  // Queried after the discard, so LIGHT monsters just discarded qualify too.
  Group light = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where(thfilter));
  // All or nothing: 3 discarded with 2 eligible adds none.
  if (discarded == 0 || light.size() < discarded) return;
  Duel::BreakEffect();
  step::AddToHand(call.tp, step::Select(call.tp, HINTMSG_ATOHAND, light, discarded));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_HANDES | CATEGORY_TOHAND)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16255442
