// Send 1 Level 4 or lower Normal Monster from your Deck to the Graveyard, then add 1 card with its
// name from your Deck to your hand. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c1033312 {

constexpr Passcode id = 1033312;

static Query named(Player tp, Passcode code) {
  return Own(tp, LOCATION_DECK).Where([code](Card c) {
    return c.IsCode(code) && c.IsAbleToHand();
  });
}

static Query sendable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsLevelBelow(4) && c.IsType(TYPE_NORMAL) && c.IsAbleToGrave() &&
           Duel::IsExistingMatchingCard(named(tp, c.GetCode()).Except(c));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call.tp));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  step::AddToHand(call.tp, named(call.tp, sent.GetCode()));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1033312
