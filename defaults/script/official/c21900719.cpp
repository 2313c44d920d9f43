// Send a card from your hand to the Graveyard to activate this card. The equipped monster loses 500
// ATK and can make a second attack in each Battle Phase.
#include "card_script.h"

namespace c21900719 {

constexpr Passcode id = 21900719;

static Query other_hand_cards(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler());
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c).SetCost(Cost::ToGrave(other_hand_cards));
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(-500).Register();
  EquipEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21900719
