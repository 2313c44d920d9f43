// When this card inflicts battle damage to your opponent: inflict 300 damage to them.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c1557341 {

constexpr Passcode id = 1557341;

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCondition(battle_damage_dealers::OpponentTook)
      .Does(action::DamageOpponent(300))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1557341
