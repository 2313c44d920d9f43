// If another Jurrac monster you control in Defense Position is destroyed by battle and sent to the
// Graveyard: you can Special Summon this card from your hand or Graveyard.
#include "families/jurrac.h"

namespace c16111820 {

constexpr Passcode id = 16111820;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsPreviousPosition(POS_DEFENSE) &&
           c.IsReason(REASON_BATTLE) && c.IsLocation(LOCATION_GRAVE) && jurrac::Is(c) &&
           !c.IsCode(id);
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_JURRAC}};
}

}  // namespace c16111820
