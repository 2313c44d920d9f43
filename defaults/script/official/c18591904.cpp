// Discard 5 cards: destroy all other cards on the field.
#include "card_script.h"

namespace c18591904 {

constexpr Passcode id = 18591904;

static Query victims(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

static void initial_effect(Card c) {
  Activation(c).SetCost(Cost::DiscardOther({}, 5)).Does(action::DestroyAll(victims)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18591904
