// When this card destroys an opponent's monster by battle: your opponent cannot activate Spell
// Cards during the next turn.
#include "card_script.h"

namespace c26669055 {

constexpr Passcode id = 26669055;

static bool aclimit(Effect, Effect re) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.IsSpellEffect();
}

static void operation(const Call& call) {
  Effect lock =
      PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Opponent).SetValue(aclimit);
  step::ForNextPhase(lock, RESET_PHASE | PHASE_END, /*under_way=*/true).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdocon)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26669055
