// You can Special Summon this card from your hand by discarding 1 other card.
#include "card_script.h"

namespace c14778250 {

constexpr Passcode id = 14778250;

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Discard()).SetDescription(aux::Stringid(id, 0)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14778250
