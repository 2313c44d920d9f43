// Pay 800 Life Points: neither player can activate Spell or Trap effects for the rest of the turn.
#include "card_script.h"

namespace c11760174 {

constexpr Passcode id = 11760174;

static bool target(const Call& call) {
  return !call.IsProbe() || !Duel::HasFlagEffect(call.tp, id);
}

static void operation(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue([](Effect, Effect re) { return re.IsSpellTrapEffect(); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::PayLP(800))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11760174
