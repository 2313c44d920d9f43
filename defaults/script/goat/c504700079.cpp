// When this card destroys a monster by battle: banish that monster.
#include "families/goat.h"

namespace c504700079 {

constexpr Passcode id = 504700079;

// This card back on the field after it left the battle is a new card that destroyed nothing,
// though the battle's records still name it.
static bool target(const Call& call) {
  if (call.IsProbe()) {
    Card destroyed = goat::DestroyedBattleTarget(call);
    return call.Handler().IsRelateToBattle() && destroyed && destroyed.IsRelateToBattle();
  }
  return step::Declare(call, CATEGORY_REMOVE, TheCards(call.Handler().GetBattleTarget()));
}

static void operation(const Call& call) {
  if (!call.Handler().IsRelateToBattle()) return;
  Card battled = call.Handler().GetBattleTarget();
  if (battled && battled.IsRelateToBattle()) Duel::Remove(battled, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700079
