// Each player can Special Summon only 3 monsters from the Extra Deck per turn, counting those
// summoned this turn while this card was not face-up.
#include "card_script.h"

namespace c29724053 {

constexpr Passcode id = 29724053;
constexpr int kPerTurn = 3;

// What each player may still Special Summon from the Extra Deck this turn; it may fall below 0.
struct Tallies {
  int left[2] = {kPerTurn, kPerTurn};
};

static int tally(Player player) { return Duel::State<Tallies>().left[player.Index()]; }

static bool splimit(Effect, Card c, Player player) {
  return c.IsLocation(LOCATION_EXTRA) && tally(player) <= 0;
}

static int gate(Player player) { return std::max(tally(player), 0); }

static void count(const Call& call) {
  for (Card c : call.eg) {
    if (c.IsPreviousLocation(LOCATION_EXTRA))
      --Duel::State<Tallies>().left[c.GetSummonPlayer().Index()];
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
  PlayerEffect(c, LOCATION_SZONE, CARD_SUMMON_GATE, Side::Both).SetValue(gate).Register();

  aux::GlobalCheck(id, [c] {
    Duel::State<Tallies>() = {};
    DuelWatcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(count).RegisterFor(PLAYER_0);
    aux::AddValuesReset([] { Duel::State<Tallies>() = {}; });
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29724053
