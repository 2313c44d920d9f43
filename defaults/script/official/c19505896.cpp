// If this card would be destroyed, you can destroy 1 other face-up Plant you control instead.
#include "card_script.h"

namespace c19505896 {

constexpr Passcode id = 19505896;

static bool target(const Call& call) {
  Card c = call.Handler();
  Query plants = Own(call.tp, LOCATION_MZONE).Except(c).Where([e = call.e](Card plant) {
    return plant.IsFaceup() && plant.IsRace(RACE_PLANT) && plant.IsDestructable(e) &&
           !plant.IsStatus(STATUS_DESTROY_CONFIRMED);
  });
  if (call.IsProbe()) return !c.IsReason(REASON_REPLACE) && Duel::IsExistingMatchingCard(plants);
  return step::PickSubstitute(call, plants);
}

static void initial_effect(Card c) {
  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(target)
      .SetOperation(step::DestroySubstitute)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19505896
