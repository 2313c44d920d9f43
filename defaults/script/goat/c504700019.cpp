// When your opponent activates a Trap Card, also during the Damage Step, unless this card is in
// that battle: you can Tribute this card; negate the activation, and destroy that card.
#include "card_script.h"

namespace c504700019 {

constexpr Passcode id = 504700019;

static bool condition(const Call& call) {
  Card c = call.Handler();
  bool battling = c == Duel::GetAttacker() || c == Duel::GetAttackTarget();
  return !(Duel::GetCurrentPhase() == PHASE_DAMAGE && battling) &&
         !c.IsStatus(STATUS_BATTLE_DESTROYED) && call.rp != call.tp &&
         call.re.IsActiveType(TYPE_TRAP) && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         Duel::IsChainNegatable(call.ev);
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsReleasable();
  Duel::Release(call.Handler(), REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetCost(cost)
      .Register();
  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700019
