// When this card inflicts battle damage to your opponent: you can target 1 monster they control;
// destroy it.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c10532969 {

constexpr Passcode id = 10532969;

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/false, id)
      .SetCondition(battle_damage_dealers::OpponentTook)
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10532969
