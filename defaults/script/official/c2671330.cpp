// At the end of the Damage Step, if this card battled a monster: return that monster to the hand.
#include "card_script.h"
#include "families/battle_endings.h"

namespace c2671330 {

constexpr Passcode id = 2671330;

static bool condition(const Call& call) {
  Card opponent = call.Handler().GetBattleTarget();
  return opponent && opponent.IsRelateToBattle() && battle_endings::KeepSelf(call) &&
         battle_endings::Keep(call, opponent);
}

static bool target(const Call& call) {
  return battle_endings::DeclareOnKept(call, CATEGORY_TOHAND);
}

static void operation(const Call& call) {
  if (!battle_endings::StillSelf(call)) return;
  Card opponent = battle_endings::KeptInBattle(call);
  if (opponent) Duel::SendtoHand(opponent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2671330
