// Gain 500 Life Points. As chain link 2 or 3, this card is then shuffled into the Deck; as link 4
// or higher, it returns to the hand.
#include "card_script.h"

namespace c25050038 {

constexpr Passcode id = 25050038;

static void activate(const Call& call) {
  step::RecoverTargetPlayer();
  Card c = step::RelatedSelf(call);
  int link = Duel::GetCurrentChain();
  if (!c || !call.e.IsHasType(EFFECT_TYPE_ACTIVATE) || link < 2) return;
  c.CancelToGrave();
  if (link > 3) {
    Duel::SendtoHand(c, REASON_EFFECT);
  } else {
    Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).Does(action::Recover(500)).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25050038
