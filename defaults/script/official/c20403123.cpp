// You can Special Summon this card from your hand by Tributing 1 Performapal monster you control
// that is not a Pendulum monster. Once per turn: you can discard 1 card, then target 1 face-up card
// on the field; destroy it.
#include "families/performapal.h"

namespace c20403123 {

constexpr Passcode id = 20403123;

static bool tributed(Card c) { return performapal::Is(c) && !c.IsType(TYPE_PENDULUM); }

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Tribute(tributed)).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD, &Card::IsFaceup)))
      .SetCountLimit(1)
      .SetCost(Cost::Discard())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL}};
}

}  // namespace c20403123
