// FLIP: you can Special Summon 1 Level 5 or higher Tuner from your Deck.
#include "card_script.h"
#include "families/flip_monsters.h"

namespace c27189308 {

constexpr Passcode id = 27189308;

static bool filter(Card c) { return c.IsType(TYPE_TUNER) && c.IsLevelAbove(5); }

static void initial_effect(Card c) {
  flip_monsters::OptionalFlip(c).Does(action::Summon(Yours(LOCATION_DECK, filter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27189308
