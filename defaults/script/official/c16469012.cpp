// If this card is Tribute Summoned: the opponent's monsters cannot attack until the end of the next
// turn.
#include "card_script.h"

namespace c16469012 {

constexpr Passcode id = 16469012;

static bool condition(const Call& call) { return call.Handler().IsTributeSummoned(); }

static void operation(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetReset(RESET_PHASE | PHASE_END, 2)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16469012
