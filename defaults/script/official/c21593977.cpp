// If this card is sent from the Monster Zone to the Graveyard: this turn, you can activate 1 Trap
// Card from your hand. You can only use this effect once per turn.
#include "card_script.h"

namespace c21593977 {

constexpr Passcode id = 21593977;

static bool condition(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_MZONE);
}

static void operation(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_TRAP_ACT_IN_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21593977
