// During the End Phase of the turn this card was Normal Summoned: you can add 1 Machine Tuner from
// your Deck to your hand.
#include "card_script.h"

namespace c19182751 {

constexpr Passcode id = 19182751;

static bool thfilter(Card c) { return c.IsRace(RACE_MACHINE) && c.IsType(TYPE_TUNER); }

static void regop(const Call& call) {
  OptionalTrigger(call.Handler(), LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .SetReset(RESET_EVENT | RESET_TOGRAVE | RESET_REMOVE | RESET_TOHAND | RESET_TODECK |
                RESET_TOFIELD | RESET_PHASE | PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(regop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19182751
