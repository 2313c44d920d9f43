// When your opponent would Special Summon a monster during their Main Phase: negate the Special
// Summon and destroy that monster. Then your opponent draws 1 card, and skips the rest of this
// phase.
#include "card_script.h"

namespace c1637760 {

constexpr Passcode id = 1637760;

static bool condition(const Call& call) {
  return call.ep == call.Opponent() && Duel::GetCurrentChain() == 0 &&
         Duel::IsTurnPlayer(call.Opponent()) && Duel::IsMainPhase();
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.Opponent(), 1);
  Duel::SetOperationInfo(CATEGORY_DISABLE_SUMMON, TheCards(call.eg));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  return true;
}

static void activate(const Call& call) {
  Duel::NegateSummon(call.eg);
  Duel::Destroy(call.eg, REASON_EFFECT);
  Duel::BreakEffect();
  Duel::Draw(call.Opponent(), 1, REASON_EFFECT);
  Duel::SkipPhase(call.Opponent(), Duel::GetCurrentPhase(), RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SPSUMMON)
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_DESTROY | CATEGORY_DRAW)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1637760
