// Once per turn: Tribute 1 other WIND monster; Special Summon 1 WIND monster from your hand. It is
// destroyed when a card of this name leaves the field.
#include "card_script.h"
#include "families/ignition_revival.h"

namespace c29013526 {

constexpr Passcode id = 29013526;

static void initial_effect(Card c) { ignition_revival::AddTributeExchange(c, id, ATTRIBUTE_WIND); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29013526
