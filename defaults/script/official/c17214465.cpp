// While this card is on the field, the field counts as the Field Spell that it names.
#include "card_script.h"

namespace c17214465 {

constexpr Passcode id = 17214465;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CHANGE_ENVIRONMENT).SetValue(CARD_UMI).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c17214465
