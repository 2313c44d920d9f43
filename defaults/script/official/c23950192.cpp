// While you control another face-up Ice Barrier monster, monsters of Level 4 or more cannot declare
// an attack.
#include "families/ice_barrier.h"

namespace c23950192 {

constexpr Passcode id = 23950192;

static bool high(Card c) { return c.GetLevel() >= 4; }

static void initial_effect(Card c) {
  MonstersEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE, Side::Both, high)
      .SetCondition(ice_barrier::WithAnother)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ICE_BARRIER}};
}

}  // namespace c23950192
