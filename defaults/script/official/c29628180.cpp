// Activate only while you control a face-up Magical Musket monster. When your opponent activates a
// card: negate the activation, and if you do, destroy that card. You can activate only 1 card of
// this name per turn.
#include "families/magical_musket.h"

namespace c29628180 {

constexpr Passcode id = 29628180;

static bool condition(const Call& call) {
  return aux::ByOpponent(aux::CanNegateCard)(call) && magical_musket::Controls(call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGICAL_MUSKET}};
}

}  // namespace c29628180
