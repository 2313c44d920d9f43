// If you have no cards in your hand, monsters you control inflict piercing battle damage.
#include "families/infernity.h"

namespace c25171661 {

static bool condition(Effect e) { return infernity::HandIsEmpty(e.GetHandler().GetControler()); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_PIERCE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(condition)
      .Register();
}

Module Load() { return {.id = 25171661, .initial_effect = initial_effect}; }

}  // namespace c25171661
