// Each face-up Beast you control gains 200 ATK for each face-up Beast you control until the end of
// the turn.
#include "families/goat_side_statistics.h"

namespace c504700004 {

constexpr Passcode id = 504700004;

static Query affected(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card m) {
    return m.IsRace(RACE_BEAST);
  }));
}

static int amount(const Call&, const Group& beasts) { return 200 * beasts.size(); }

static void initial_effect(Card c) {
  goat_side_statistics::SideActivation(c, affected)
      .SetOperation(goat_side_statistics::ChangeAll(affected, {EFFECT_UPDATE_ATTACK}, amount))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700004
