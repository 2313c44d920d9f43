// Discard 1 card: each face-up monster your opponent controls loses 500 ATK and DEF until the end
// of the turn.
#include "families/goat_side_statistics.h"

namespace c504700069 {

constexpr Passcode id = 504700069;

static Query affected(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static int amount(const Call&, const Group&) { return -500; }

static void initial_effect(Card c) {
  goat_side_statistics::SideActivation(c, affected)
      .SetCost(Cost::DiscardOther())
      .SetOperation(goat_side_statistics::ChangeAll(
          affected, {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}, amount))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700069
