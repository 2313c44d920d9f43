// Destroy all Equip Cards on the field.
#include "card_script.h"

namespace c20727787 {

// Destroys the Equip Cards in both players' Spell & Trap Zones.
constexpr Passcode id = 20727787;

static bool desfilter(Card c) { return c.IsType(TYPE_EQUIP); }

// The activating card sits in the same zone, so it is excluded from its own victims.
static Query victims(const Call& call) {
  return Both(LOCATION_SZONE).Where(desfilter).Except(call.Handler());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_EQUIP)
      .Does(action::DestroyAll(victims))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20727787
