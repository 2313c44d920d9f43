// In the End Phase of this turn, draw 1 card for each Dragon monster that was Tributed from your
// field or discarded from your hand this turn.
#include "card_script.h"

namespace c504700049 {

constexpr Passcode id = 504700049;

struct Dragons {
  int lost[2] = {0, 0};
};

static void count_dragons(const Call& call) {
  for (Card c : call.eg) {
    bool dragon =
        (c.IsPreviousLocation(LOCATION_MZONE) && c.GetPreviousRaceOnField() == RACE_DRAGON) ||
        (c.IsPreviousLocation(LOCATION_HAND) && c.IsMonster() &&
         c.GetOriginalRace() == RACE_DRAGON);
    if (dragon) ++Duel::State<Dragons>().lost[c.GetPreviousControler().Index()];
  }
}

static void draw(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Draw(call.tp, Duel::State<Dragons>().lost[call.tp.Index()], REASON_EFFECT);
}

static void activate(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetOperation(draw)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetHintTiming(TIMING_END_PHASE)
      .SetOperation(activate)
      .Register();
  aux::GlobalCheck(id, [c] {
    for (Code event : {EVENT_RELEASE, EVENT_DISCARD}) {
      DuelWatcher(c, event).SetOperation(count_dragons).RegisterFor(PLAYER_0);
    }
    aux::AddValuesReset([] { Duel::State<Dragons>() = {}; });
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700049
