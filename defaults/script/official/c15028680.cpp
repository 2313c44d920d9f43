// After damage calculation, when this card battles a monster: you can banish that monster and this
// card.
#include "card_script.h"

namespace c15028680 {

constexpr Passcode id = 15028680;

// The battle's monsters that are still in it, while this card is among them: once it has left the
// field, even to come back, it battles nothing.
static Group fighters(const Call& call) {
  if (!call.Handler().IsRelateToBattle()) return Group();
  return Group(Duel::GetAttacker()).Merge(Duel::GetAttackTarget()).Match(&Card::IsRelateToBattle);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    Card foe = call.Handler().GetBattleTarget();
    return call.Handler().IsRelateToBattle() && foe && foe.IsAbleToRemove();
  }
  return step::Declare(call, CATEGORY_REMOVE, TheCards(fighters(call)));
}

static void operation(const Call& call) { Duel::Remove(fighters(call), POS_FACEUP, REASON_EFFECT); }

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15028680
