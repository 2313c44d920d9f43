// All DARK monsters on the field gain 500 ATK and lose 400 DEF.
#include "card_script.h"

namespace c18161786 {

constexpr Passcode id = 18161786;

static bool filter(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static void initial_effect(Card c) {
  Activation(c).Register();
  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, filter, 500, -400);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18161786
