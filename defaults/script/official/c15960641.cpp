// The opponent cannot activate Trap Cards during the Battle Phase.
#include "card_script.h"

namespace c15960641 {

constexpr Passcode id = 15960641;

static bool actlimit(Effect, Effect re) {
  return re.GetHandler().IsTrap() && re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition([](Effect) { return Duel::IsBattlePhase(); })
      .SetValue(actlimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15960641
