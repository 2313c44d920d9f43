// When a face-up Synchro Monster you control is targeted for an attack: target 1 monster your
// opponent controls; negate the attack, and if you do, destroy that target.
#include "card_script.h"

namespace c24545464 {

constexpr Passcode id = 24545464;

static bool filter(Card c) { return c.IsFaceup() && c.IsType(TYPE_SYNCHRO); }

static void activate(const Call& call) {
  if (!Duel::NegateAttack()) return;
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsControler(call.Opponent())) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::YoursIsAttacked(filter))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24545464
