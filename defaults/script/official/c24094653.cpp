// Fusion Summon 1 Fusion Monster from your Extra Deck, using monsters from your hand or field.
#include "card_script.h"

namespace c24094653 {

constexpr Passcode id = 24094653;

static void initial_effect(Card c) { Fusion::RegisterSummonEff(c); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24094653
