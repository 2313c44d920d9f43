// When a Trap Card is activated: return this card to the hand.
#include "card_script.h"

namespace c18430390 {

constexpr Passcode id = 18430390;

static bool condition(const Call& call) {
  return call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.GetOwner().IsTrap();
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::ReturnSelfToHand())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18430390
