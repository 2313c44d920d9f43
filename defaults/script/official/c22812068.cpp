// If you control no monsters and your opponent controls a monster, you can Special Summon this card
// (from your hand).
#include "card_script.h"

namespace c22812068 {

constexpr Passcode id = 22812068;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(call.tp.Opponent(), LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) { FreeProcedure(c, LOCATION_HAND, spcon).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22812068
