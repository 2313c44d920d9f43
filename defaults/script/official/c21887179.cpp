// At the end of the Damage Step, if this card battled a Fiend or Zombie monster: destroy that
// monster.
#include "card_script.h"
#include "families/battle_endings.h"

namespace c21887179 {

constexpr Passcode id = 21887179;

static bool condition(const Call& call) {
  Card opponent = call.Handler().GetBattleTarget();
  return opponent && opponent.IsRace(RACE_FIEND | RACE_ZOMBIE) && opponent.IsRelateToBattle() &&
         battle_endings::KeepSelf(call) && battle_endings::Keep(call, opponent);
}

static bool target(const Call& call) {
  return battle_endings::DeclareOnKept(call, CATEGORY_DESTROY);
}

static void operation(const Call& call) {
  if (!battle_endings::StillSelf(call)) return;
  Card opponent = battle_endings::KeptInBattle(call);
  if (opponent) Duel::Destroy(opponent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21887179
