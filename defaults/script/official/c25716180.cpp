// Once while face-up on the field: you can target 1 monster your opponent controls; return it to
// the hand.
#include "families/wind_up.h"

namespace c25716180 {

constexpr Passcode id = 25716180;

static void initial_effect(Card c) {
  wind_up::OnceWhileFaceup(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::ReturnTargetToHand(Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25716180
