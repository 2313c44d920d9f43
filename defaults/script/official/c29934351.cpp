// When your opponent activates a Spell or Trap card while you control a face-up Earthbound
// Immortal: negate the activation, and if you do, destroy that card.
#include "families/earthbound.h"

namespace c29934351 {

constexpr Passcode id = 29934351;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         Duel::IsChainNegatable(call.ev) && earthbound::FacedByImmortal(call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EARTHBOUND_IMMORTAL}};
}

}  // namespace c29934351
