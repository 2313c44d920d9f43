// Roll a die: each face-up monster you control gains 100 ATK and DEF times the result until the
// end of the turn.
#include "families/goat_side_statistics.h"

namespace c504700124 {

constexpr Passcode id = 504700124;

static Query affected(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static int amount(const Call& call, const Group&) {
  return 100 * goat_side_statistics::RollOneDie(call);
}

static void initial_effect(Card c) {
  goat_side_statistics::SideActivation(c, affected)
      .SetOperation(goat_side_statistics::ChangeAll(
          affected, {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}, amount))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .roll_dice = true}; }

}  // namespace c504700124
