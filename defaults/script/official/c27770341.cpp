// During the End Phase of this turn, draw 1 card for each Dragon monster you Tributed or discarded
// this turn.
#include "card_script.h"
#include "families/turn_rewards.h"

namespace c27770341 {

constexpr Passcode id = 27770341;

// The Dragons each player Tributed or discarded during the current turn.
struct Tallies {
  int dragons[2] = {0, 0};
};

static void count(const Call& call) {
  Tallies& tallies = Duel::State<Tallies>();
  for (Card c : call.eg) {
    if (c.GetPreviousLocation() == LOCATION_MZONE && c.GetPreviousRaceOnField() == RACE_DRAGON) {
      ++tallies.dragons[c.GetReasonPlayer().Index()];
    } else if (c.GetPreviousLocation() == LOCATION_HAND && c.IsMonster() &&
               c.GetOriginalRace() == RACE_DRAGON) {
      ++tallies.dragons[c.GetPreviousControler().Index()];
    }
  }
}

static void payout(const Call& call) {
  Duel::Draw(call.tp, Duel::State<Tallies>().dragons[call.tp.Index()], REASON_EFFECT);
}

static void activate(const Call& call) { turn_rewards::PayInEndPhase(call, id, {}, payout); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetHintTiming(TIMING_END_PHASE)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    Duel::State<Tallies>() = {};
    aux::AddValuesReset([] { Duel::State<Tallies>() = {}; });
    DuelWatcher(c, EVENT_RELEASE).SetOperation(count).RegisterFor(PLAYER_0);
    DuelWatcher(c, EVENT_DISCARD).SetOperation(count).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27770341
