// Cannot be Normal Summoned. When this card declares an attack, it is unaffected by the effects of
// other cards until the end of the Damage Step.
#include "families/gagaga.h"

namespace c19700943 {

constexpr Passcode id = 19700943;

static bool no_normal_summon(Effect, Card c) { return !c; }

static bool unaffected(Effect e, Effect applying) { return applying.GetOwner() != e.GetOwner(); }

static void shield(const Call& call) {
  SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(unaffected)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .Register();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_LIMIT_SUMMON_PROC).SetCondition(no_normal_summon).Register();
  Watcher(c, EVENT_ATTACK_ANNOUNCE).SetOperation(shield).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19700943
