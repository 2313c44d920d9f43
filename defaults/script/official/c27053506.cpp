// Inflict 200 damage to the opponent for each card in their hand and on their field.
#include "card_script.h"
#include "families/damage_and_recovery.h"

namespace c27053506 {

constexpr Passcode id = 27053506;

static void initial_effect(Card c) {
  QueryOf cards = Theirs(LOCATION_HAND | LOCATION_ONFIELD);
  Activation(c).Does(damage_and_recovery::PerCard(CATEGORY_DAMAGE, 200, cards)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27053506
