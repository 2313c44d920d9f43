// When your opponent Special Summons a monster: Special Summon 1 Dinosaur monster from your hand.
#include "card_script.h"

namespace c11925569 {

constexpr Passcode id = 11925569;

static bool condition(const Call& call) {
  Player opponent = call.Opponent();
  return call.eg.IsExists([opponent](Card c) { return c.IsControler(opponent); });
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SPSUMMON_SUCCESS)
      .SetCondition(condition)
      .Does(action::Summon(Yours(LOCATION_HAND, [](Card c) { return c.IsRace(RACE_DINOSAUR); })))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11925569
