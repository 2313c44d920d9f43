// Activate only in Main Phase 1. At the end of this turn's Battle Phase, destroy all monsters that
// battled.
#include "card_script.h"

namespace c25345186 {

constexpr Passcode id = 25345186;

static bool condition() { return Duel::IsPhase(PHASE_MAIN1); }

static void markop() {
  for (Card monster : {Duel::GetAttacker(), Duel::GetAttackTarget()}) {
    if (monster) monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  }
}

static bool desfilter(Card c) { return c.HasFlagEffect(id); }

static void desop() {
  Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(desfilter)), REASON_EFFECT);
}

static void activate(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_BATTLED)
      .SetOperation(markop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  // The end of the first Battle Phase that is played uses the destruction up, one cut short
  // without its closing step too, and none that comes later in the turn brings it back.
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_BATTLE)
      .SetCountLimit(1)
      .SetOperation(desop)
      .SetReset(RESET_PHASE | PHASE_BATTLE | PHASE_END | RESET_PLAYED)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25345186
