// Special Summon 1 Level 5 or higher Normal Monster from your hand.
#include "card_script.h"

namespace c10667321 {

constexpr Passcode id = 10667321;

static bool filter(Card c) { return c.IsLevelAbove(5) && c.IsType(TYPE_NORMAL); }

static void initial_effect(Card c) {
  Activation(c).Does(action::Summon(Yours(LOCATION_HAND, filter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10667321
