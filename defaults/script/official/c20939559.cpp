// Can attack directly while the opponent controls no Attack Position monster.
#include "card_script.h"

namespace c20939559 {

constexpr Passcode id = 20939559;

static bool condition(Effect e) {
  Query monsters = Opposing(e.GetHandlerPlayer(), LOCATION_MZONE);
  return !Duel::IsExistingMatchingCard(monsters.Where(&Card::IsAttackPos));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK).SetCondition(condition).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20939559
