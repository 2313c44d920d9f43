// Once per turn: target 1 card in the opponent's Graveyard; banish it.
#include "card_script.h"

namespace c26701483 {

constexpr Passcode id = 26701483;

static bool rmfilter(Card c) { return aux::SpElimFilter(c); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::BanishTarget(Theirs(LOCATION_MZONE | LOCATION_GRAVE, rmfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26701483
