// If this card is Normal Summoned: neither player can activate Trap Cards while it stays in the
// Monster Zone this turn.
#include "families/photon.h"

namespace c28990150 {

constexpr Passcode id = 28990150;

static bool refused(Effect, Effect re, Player) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.GetHandler().IsTrap();
}

static void lockop(const Call& call) {
  Card c = call.Handler();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetValue(refused)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(lockop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28990150
