// When this card inflicts battle damage to your opponent: draw 1 card.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c10189126 {

constexpr Passcode id = 10189126;

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCondition(battle_damage_dealers::OpponentTook)
      .Does(action::Forced(action::Draw(1)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10189126
