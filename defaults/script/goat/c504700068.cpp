// The equipped monster gains 1000 ATK. When this card is sent from the field to the Graveyard: you
// can Tribute 1 monster; place this card on top of your Deck.
#include "families/goat_equips.h"

namespace c504700068 {

constexpr Passcode id = 504700068;

static bool tdcost(const Call& call) { return aux::PayWithTributes(call, {}); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(1000).Register();
  goat_equips::AddReturnToDeck(c, id, tdcost);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700068
