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
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96))) return false;
  Card plant = step::SelectOne(call.tp, HINTMSG_DESREPLACE, plants);
  call.e.SetLabelObject(plant);
  plant.SetStatus(STATUS_DESTROY_CONFIRMED, true);
  return true;
}

static void operation(const Call& call) {
  Card plant = call.e.GetLabelObject<Card>();
  plant.SetStatus(STATUS_DESTROY_CONFIRMED, false);
  Duel::Destroy(plant, REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19505896
