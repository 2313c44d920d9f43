// When this card is destroyed by battle and sent to the Graveyard: each player takes 500 damage.
#include "card_script.h"

namespace c12694768 {

constexpr Passcode id = 12694768;
constexpr int kDamage = 500;

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_DAMAGE, Amount(PLAYER_ALL, kDamage));
}

static void operation(const Call& call) {
  Duel::Damage(call.tp, kDamage, REASON_EFFECT, /*step=*/true);
  Duel::Damage(call.Opponent(), kDamage, REASON_EFFECT, /*step=*/true);
  Duel::RDComplete();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(aux::SentToGraveByBattle)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12694768
