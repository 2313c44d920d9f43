// Pay 800 Life Points: neither player can activate Spell or Trap Cards or effects until the End
// Phase. Each player can use this effect only once per turn.
#include "card_script.h"

namespace c504700016 {

// Paying Life Points sets up a lock on Spell and Trap activations for both players, paired with a
// watcher that lifts it once the End Phase is reached. A flag on the player, set when the effect
// resolves and read by the target check, limits each player to one use per turn, whichever copy of
// the card they use.
constexpr Passcode id = 504700016;

static bool lockcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckLPCost(call.tp, 800);
  Duel::PayLPCost(call.tp, 800);
  return true;
}

static bool locktg(const Call& call) {
  return !call.IsProbe() || Duel::GetFlagEffect(call.tp, id) == 0;
}

static bool spell_or_trap(Effect, Effect re) { return re.IsActiveType(TYPE_SPELL | TYPE_TRAP); }

static bool in_end_phase(const Call&) { return Duel::GetCurrentPhase() == PHASE_END; }

static void release(const Call& call) {
  call.e.GetLabelObject<Effect>().Reset();
  call.e.Reset();
}

static void lockop(const Call& call) {
  Card c = call.Handler();
  Effect lock = PlayerEffect(c, EFFECT_CANNOT_ACTIVATE, Side::Both)
                    .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                    .SetDescription(aux::Stringid(id, 1))
                    .SetValue(spell_or_trap)
                    .SetReset(RESET_PHASE | PHASE_END)
                    .RegisterFor(call.tp);
  // The lock's own reset comes too late, as the End Phase finishes. This watcher carries the lock
  // as its label object and ends it, then itself, at the first adjustment inside that phase.
  DuelWatcher(c, EVENT_ADJUST)
      .SetCondition(in_end_phase)
      .SetOperation(release)
      .SetLabelObject(lock)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(lockcost)
      .SetTarget(locktg)
      .SetOperation(lockop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700016
