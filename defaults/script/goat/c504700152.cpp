// This card cannot attack directly. When it destroys a monster by battle: it loses 200 ATK.
#include "families/goat_victors.h"

namespace c504700152 {

constexpr Passcode id = 504700152;

static bool atkcon(const Call& call) {
  return static_cast<bool>(goat::DestroyedBattleTarget(call));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK).Register();

  ForcedTrigger(c, EVENT_BATTLED)
      .SetCondition(atkcon)
      .SetOperation(goat_victors::ChangeOwnAttack(-200))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700152
