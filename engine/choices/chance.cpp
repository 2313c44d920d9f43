// Coins and dice.
#include <algorithm>

#include "log.h"

using namespace engine;

namespace {

// Rigged results are used up first, in order and as they stand, and chance supplies the rest. With
// {6} rigged, two dice give 6 and then a random roll. Coins and dice draw on the same queue. A
// count of zero or less gives no results.
std::vector<int> Throw(int count, int lowest, int faces) {
  std::vector<int> results;
  for (std::deque<int>& rigged = game().rigged_results; count > 0; --count) {
    results.push_back(rigged.empty() ? lowest + game().random.Below(faces) : rigged.front());
    if (!rigged.empty()) rigged.pop_front();
  }
  return results;
}

// Both counts travel in one number, the opponent's in the bits from 16 up: 2 own and 1 of the
// opponent give 65538.
void RaiseToss(EventCode code, Player player, int own, int opponents) {
  const Actor& actor = game().actor;
  Raise({.code = code,
         .ep = player,
         .ev = own | opponents << 16,
         .re = actor.effect,
         .rp = actor.player});
  FlushEvents();
}

}  // namespace

std::vector<int> Duel::TossCoin(Player player, int count) {
  RequireMayAct("TossCoin");
  std::vector<int> tosses = Throw(count, COIN_TAILS, 2);
  for (int toss : tosses) Log(player, " tosses ", toss == COIN_HEADS ? "heads" : "tails");
  RaiseToss(EVENT_TOSS_COIN, player, count, 0);
  return tosses;
}

bool Duel::CallCoin(Player player) {
  int call = AnnounceNumber(player, {COIN_HEADS, COIN_TAILS});
  return TossCoin(player, 1)[0] == call;
}

int Duel::CountHeads(const std::vector<int>& tosses) {
  return static_cast<int>(std::ranges::count(tosses, COIN_HEADS));
}

int Duel::CountTails(const std::vector<int>& tosses) {
  return static_cast<int>(std::ranges::count(tosses, COIN_TAILS));
}

// The results come back in one list, the player's first, so with counts 2 and 1 the opponent's
// roll is at index 2.
std::vector<int> Duel::TossDice(Player player, int count, int opponents_count) {
  RequireMayAct("TossDice");
  std::vector<int> rolls = Throw(count + opponents_count, 1, 6);
  for (int i = 0; i < std::ssize(rolls); ++i) {
    Log(i < count ? player : player.Opponent(), " rolls ", rolls[i]);
  }
  RaiseToss(EVENT_TOSS_DICE, player, count, opponents_count);
  return rolls;
}
