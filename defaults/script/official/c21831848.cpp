// Banish 3 Gagaga monsters from your Graveyard: draw 2 cards.
#include "families/gagaga.h"

namespace c21831848 {

// Builds one activation that pays by banishing three cards and then draws two; banishable screens
// the candidates, which are sought in the Monster Zone as well as the Graveyard.
constexpr Passcode id = 21831848;

static bool banishable(Card c) {
  return gagaga::IsMonster(c) && aux::SpElimFilter(c, {.faceup = true});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, banishable), 3))
      .Does(action::Draw(2))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GAGAGA}};
}

}  // namespace c21831848
