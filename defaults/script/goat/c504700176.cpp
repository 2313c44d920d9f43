// The equipped monster gains 700 ATK. When this card is sent from the field to the Graveyard: you
// can pay 500 Life Points; place this card on top of your Deck.
#include "families/goat_equips.h"

namespace c504700176 {

constexpr Passcode id = 504700176;

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(700).Register();
  goat_equips::AddReturnToDeck(c, id, Cost::PayLP(500));
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700176
