// Once per turn by name: banish this card from your Graveyard; once this turn, a monster in your
// hand needs 1 Tribute fewer.
#include "card_script.h"

namespace c18988391 {

constexpr Passcode id = 18988391;

static void operation(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_DECREASE_TRIBUTE)
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetCountLimit(1)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18988391
