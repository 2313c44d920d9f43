// When you take 3000 or more battle damage: banish all monsters from both players' Decks and
// Graveyards.
#include "card_script.h"

namespace c14391920 {

constexpr Passcode id = 14391920;

static bool condition(const Call& call) { return call.ep == call.tp && call.ev >= 3000; }

static bool filter(Card c) {
  return c.IsMonster() && (c.IsLocation(LOCATION_DECK) || aux::SpElimFilter(c));
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BATTLE_DAMAGE)
      .SetCondition(condition)
      .Does(action::BanishAll(Anyones(LOCATION_DECK | LOCATION_MZONE | LOCATION_GRAVE, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14391920
