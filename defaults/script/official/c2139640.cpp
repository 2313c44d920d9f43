// At the start of your Main Phase 1, before anything else is done in it, while this card in your
// hand is not revealed: you can activate this effect; each player gains 300 Life Points.
#include "card_script.h"

namespace c2139640 {

constexpr Passcode id = 2139640;

static bool condition(const Call&) {
  return Duel::GetCurrentPhase() == PHASE_MAIN1 && !Duel::CheckPhaseActivity();
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_RECOVER, Amount(PLAYER_ALL, 300));
}

static void operation(const Call& call) {
  Duel::Recover(call.tp, 300, REASON_EFFECT);
  Duel::Recover(call.Opponent(), 300, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetCategory(CATEGORY_RECOVER)
      .SetCondition(condition)
      .SetCost(Cost::SelfNotPublic)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2139640
