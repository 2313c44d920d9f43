// In the hand, on the field or in the Graveyard, this card can stand in for 1 Fusion Material that
// a Fusion Monster names.
#include "card_script.h"

namespace c30451366 {

constexpr Passcode id = 30451366;

static bool condition(Effect e) {
  return e.GetHandler().IsLocation(LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_FUSION_SUBSTITUTE).SetCondition(condition).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30451366
