// Monster effect: unaffected by the activated effects of monsters that are not Pendulum monsters.
#include "families/pendulums.h"

namespace c23220863 {

constexpr Passcode id = 23220863;

static bool efilter(Effect, Effect applying) {
  return applying.IsMonsterEffect() && applying.IsActivated() &&
         !pendulums::IsPendulum(applying.GetOwner());
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(efilter).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23220863
