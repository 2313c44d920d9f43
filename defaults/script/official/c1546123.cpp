// The Fusion Monster of 3 CARD_CYBER_DRAGON. It inflicts piercing battle damage.
#include "families/cyber_dragon.h"

namespace c1546123 {

constexpr Passcode id = 1546123;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, CARD_CYBER_DRAGON, 3, {.substitutes = false});
  SingleEffect(c, EFFECT_PIERCE).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .material_setcode = {SET_CYBER, SET_CYBER_DRAGON}};
}

}  // namespace c1546123
