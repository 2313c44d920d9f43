/*
 * Keeps the duel's outcome in one result, which the first cause to arrive fills and later ones
 * leave alone, except that a second empty Deck can make it a draw.
 */
#include "winning.h"

#include "log.h"

namespace engine {

// When both players run out of cards in one effect, nobody wins.
void LoseByEmptyDeck(Player player) {
  UnwindIfEnded();
  std::optional<Result>& result = game().result;
  Log(player, " cannot draw");
  if (!result) {
    result = Result{player.Opponent(), Result::By::EmptyDeck};
  } else if (result->by == Result::By::EmptyDeck && result->winner == player) {
    // The recorded winner cannot draw either; the same player failing twice changes nothing.
    result->winner = PLAYER_NONE;
  }
}

void CheckWinner() {
  Game& duel = game();
  bool lost[] = {duel.players[PLAYER_0].life_points <= 0, duel.players[PLAYER_1].life_points <= 0};
  if (!duel.result && (lost[0] || lost[1])) {
    Player winner = lost[0] && lost[1] ? PLAYER_NONE : lost[0] ? PLAYER_1 : PLAYER_0;
    duel.result = Result{winner, Result::By::LifePoints};
  }
  // A result recorded earlier by Win or LoseByEmptyDeck takes effect only here.
  if (duel.result) duel.ended = true;
}

}  // namespace engine

using namespace engine;

void Duel::Win(Player winner, WinReason reason) {
  RequireMayAct("Win");
  if (game().result) return;
  game().result = Result{RealOr(winner, PLAYER_NONE), Result::By::Card, reason};
}
