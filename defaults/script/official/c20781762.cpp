// Send a Rock monster from your Deck to the Graveyard: inflict 500 damage to the opponent.
#include "card_script.h"

namespace c20781762 {

constexpr Passcode id = 20781762;

static bool is_rock(Card c) { return c.IsRace(RACE_ROCK); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::ToGrave(Yours(LOCATION_DECK, is_rock)))
      .Does(action::DamageOpponent(500))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20781762
