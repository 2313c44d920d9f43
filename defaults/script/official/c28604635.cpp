// Pay 500 LP: destroy all Level 3 monsters in face-up Attack Position.
#include "card_script.h"

namespace c28604635 {

constexpr Passcode id = 28604635;

static bool desfilter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK) && c.GetLevel() == 3; }

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(Cost::PayLP(500))
      .Does(action::DestroyAll(Anyones(LOCATION_MZONE, desfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28604635
