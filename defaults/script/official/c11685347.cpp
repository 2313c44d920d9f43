// At the end of a chain of 2 or more links in which a Spell or Trap Card was activated after the
// first link: inflict 500 damage to your opponent.
#include "card_script.h"

namespace c11685347 {

constexpr Passcode id = 11685347;

// Label 1 while the current chain holds, after its first link, the activation of a Spell or Trap.
// The flag beside it ends with that chain wherever this card then is, so that a label that a card
// gone from the Monster Zone before its chain ended could not clear counts for no later chain.
static void chainop(const Call& call) {
  if (Duel::GetCurrentChain() == 1) {
    call.e.SetLabel(0);
  } else if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    call.e.SetLabel(1);
    call.Handler().RegisterFlagEffect(id, RESET_CHAIN);
  }
}

static bool damcon(const Call& call) {
  Effect watcher = call.e.GetLabelObject<Effect>();
  int seen = watcher.GetLabel();
  watcher.SetLabel(0);
  return seen == 1 && call.Handler().HasFlagEffect(id);
}

static bool damtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 500);
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  Effect watcher = Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                       .SetOperation(chainop)
                       .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_CHAIN_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetLabelObject(watcher)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11685347
