// Before damage calculation, if this card attacks a Defense Position monster with 2000 or more
// DEF: destroy that monster.
#include "card_script.h"

namespace c19612721 {

constexpr Passcode id = 19612721;

static bool target(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  if (call.IsProbe()) {
    // Back on the field after it left, the card is a new card that attacks nothing, though the
    // battle still names it.
    Card c = call.Handler();
    return Duel::GetAttacker() == c && c.IsRelateToBattle() && attacked &&
           attacked.IsDefensePos() && attacked.IsDefenseAbove(2000);
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacked));
  return true;
}

// Only while this card still attacks: once it has left the field, even to come back, it has left
// the battle.
static void operation(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  if (call.Handler().IsRelateToBattle() && attacked && attacked.IsRelateToBattle() &&
      !attacked.IsAttackPos()) {
    Duel::Destroy(attacked, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_CONFIRM)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19612721
