// When this card inflicts battle damage to your opponent by a direct attack: you can target 1
// monster in your Graveyard; Special Summon it in Defense Position.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c16632144 {

constexpr Passcode id = 16632144;

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/false, id)
      .SetCondition(battle_damage_dealers::OpponentTookDirectly)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE), {.position = POS_FACEUP_DEFENSE}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16632144
