// Once a monster has declared an attack this turn, no other monster can declare an attack for the
// rest of the turn.
#include "card_script.h"

namespace c30606547 {

constexpr Passcode id = 30606547;

static bool atkcon(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static bool atklimit(Effect e, Card c) { return c.GetFieldID() != e.GetLabel(); }

// Recorded even while this card's effects are negated.
static void record(const Call& call) {
  Card c = call.Handler();
  if (c.HasFlagEffect(id)) return;
  int attacker = call.eg.GetFirst().GetFieldID();
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  call.e.GetLabelObject<Effect>().SetLabel(attacker);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Effect lock = FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE)
                    .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                    .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
                    .SetCondition(atkcon)
                    .SetTarget(atklimit)
                    .Register();

  Watcher(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(lock)
      .SetOperation(record)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30606547
