// Inflict 400 damage to the opponent for each monster they control.
#include "card_script.h"
#include "families/damage_and_recovery.h"

namespace c20264508 {

constexpr Passcode id = 20264508;

constexpr int kPerMonster = 400;

// Counts the monsters of whoever takes the damage.
static void activate() {
  Player player = Duel::GetChainInfo().target_player;
  Duel::Damage(player, kPerMonster * Duel::GetFieldGroupCount(player, LOCATION_MZONE),
               REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .Does(damage_and_recovery::PerCard(CATEGORY_DAMAGE, kPerMonster, Theirs(LOCATION_MZONE)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20264508
