// Cannot be Special Summoned. Once per turn: target 1 face-down card on the field: destroy it.
#include "card_script.h"

namespace c20193924 {

constexpr Passcode id = 20193924;

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::DestroyFacedownTarget(Anyones(LOCATION_ONFIELD)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20193924
