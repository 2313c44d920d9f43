// During the End Phase, if this card destroyed an opponent's monster by battle this turn: you can
// Tribute 1 Jurrac monster; draw 2 cards. You can use this effect only once per turn.
#include "families/jurrac.h"

namespace c17948378 {

constexpr Passcode id = 17948378;

static void mark(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool drcon(const Call& call) { return call.Handler().GetFlagEffect(id) != 0; }

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLE_DESTROYING).SetCondition(aux::bdocon).SetOperation(mark).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(drcon)
      .SetCost(Cost::Tribute(1, jurrac::Is))
      .Does(action::Draw(2))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17948378
