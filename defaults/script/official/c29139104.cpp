// Once per turn: Tribute 1 other EARTH monster; Special Summon 1 EARTH monster from your hand. It
// is destroyed when a card of this name leaves the field.
#include "card_script.h"
#include "families/ignition_revival.h"

namespace c29139104 {

constexpr Passcode id = 29139104;

static void initial_effect(Card c) { ignition_revival::AddTributeExchange(c, id, ATTRIBUTE_EARTH); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29139104
