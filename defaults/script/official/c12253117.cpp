// When a Field Spell is activated: negate the effects of Field Spells on the field until the end of
// this turn.
#include "card_script.h"

namespace c12253117 {

constexpr Passcode id = 12253117;

static bool condition(const Call& call) {
  return call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsActiveType(TYPE_FIELD);
}

static void activate(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_DISABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
      .SetTarget(aux::TargetBoolFunction([](Card c) { return c.IsType(TYPE_FIELD); }))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12253117
