// Can attack only in a turn in which it was flipped face-up. If it attacked, it is changed to
// face-down Defense Position at the end of the Battle Phase.
#include "card_script.h"
#include "families/flip_cycle.h"

namespace c17649753 {

constexpr Passcode id = 17649753;

static bool not_flipped(Effect e) { return !e.GetHandler().HasFlagEffect(id); }

static bool poscon(Effect e) { return e.GetHandler().GetAttackedCount() > 0; }

static void posop(const Call& call) {
  Card c = call.Handler();
  if (c.IsFaceup()) Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  flip_cycle::RecordFlips(c, id, RESETS_STANDARD_PHASE_END);

  SingleEffect(c, EFFECT_CANNOT_ATTACK_ANNOUNCE).SetCondition(not_flipped).Register();

  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetCountLimit(1)
      .SetCondition(poscon)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17649753
