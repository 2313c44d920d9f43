// If both Graveyards hold 15 or more cards, pay 1000 Life Points: each player exchanges their Deck
// and their Graveyard. You can activate only one such card per duel.
#include "card_script.h"

namespace c17484499 {

constexpr Passcode id = 17484499;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_GRAVE) >= 15 &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_GRAVE) >= 15;
}

static void activate() {
  Player first = Duel::GetTurnPlayer();
  Duel::SwapDeckAndGrave(first);
  Duel::SwapDeckAndGrave(first.Opponent());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetHintTiming(TIMING_NONE, TIMING_DRAW_PHASE | TIMING_STANDBY_PHASE | TIMING_MAIN_END |
                                      TIMING_BATTLE_START | TIMING_BATTLE_END |
                                      TIMINGS_CHECK_MONSTER_E | TIMING_CHAIN_END)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(1000))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17484499
