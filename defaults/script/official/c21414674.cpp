// If you control one of the three companions that it names, face-up, you can Special Summon this
// card from your hand.
#include "card_script.h"

namespace c21414674 {

constexpr Passcode id = 21414674;
constexpr Passcode kCompanions[] = {22530212, 68535320, 95929069};

static bool filter(Card c) { return c.IsFaceup() && c.IsCode(kCompanions); }

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, when::Exists(Yours(LOCATION_MZONE, filter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21414674
