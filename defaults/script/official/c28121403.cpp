// Destroy all monsters that have a card equipped to them.
#include "card_script.h"

namespace c28121403 {

constexpr Passcode id = 28121403;

static bool desfilter(Card c) { return c.GetEquipCount() > 0; }

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_EQUIP)
      .Does(action::DestroyAll(Anyones(LOCATION_MZONE, desfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28121403
