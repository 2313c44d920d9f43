/*
 * Plays the requested duels one after another, each with a new game, random player and referee,
 * and prints errors and totals. The referee drives each duel through two callbacks: one fills the
 * decks and starts it, the other asks before each command whether a signal has come. Totals gather
 * across duels and are printed however the loop ends, unless an exception leaves it.
 */
#include "play.h"

#include <chrono>

#include "interruption.h"
#include "random_player.h"

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

// How often a long run's progress is shown.
constexpr auto kProgressEvery = std::chrono::milliseconds(200);
constexpr char kClearLine[] = "\r\033[K";

}  // namespace

PlayTotals Play(const CardPool& pool, const PlayOptions& options, std::ostream& out) {
  const auto begin = [&] {
    for (Player player : BOTH_PLAYERS) {
      for (Passcode code : options.decks[player.Index()]) engine::game().AddToDeck(player, code);
    }
    engine::StartDuel();
  };

  PlayTotals totals;
  // The seed rises by one with each duel: from seed 10, duel 3 runs with 12. An error prints that
  // seed, so its duel can be replayed without those before it.
  engine::Rules rules = options.rules;
  Clock::time_point shown;
  // Once the output cannot be written, no one learns of the duels that follow.
  for (int number = 1; number <= options.duels && !Interruption() && out; ++number, ++rules.seed) {
    if (!options.quiet) out << "duel " << number << ", seed " << rules.seed << "\n";
    RandomPlayer players(Dice(rules.seed, 0));
    Referee referee(options.quiet ? nullptr : &out);
    engine::Game duel(rules, pool.database, pool.scripts, players, referee);
    bool cut = false;
    // cut is set only when the referee asks. A signal that comes during a duel's last command
    // therefore leaves that duel counted as played.
    referee.Run(begin, [&] { return !(cut = Interruption() != 0); });

    totals.decisions += duel.decisions;
    // An error may go to the terminal that shows the progress.
    if (options.progress && !referee.errors().empty()) *options.progress << kClearLine;
    for (const DuelError& error : referee.errors()) {
      ++totals.errors;
      out << "error: " << error.text << "\n  replay: " << options.replay << " --seed " << rules.seed
          << "\n"
          << std::flush;
    }
    // The errors of a duel cut short are printed above, but the duel itself is not counted. One
    // that an error stopped is.
    if (cut) break;
    ++totals.duels;
    if (options.progress && (number == 1 || Clock::now() - shown >= kProgressEvery)) {
      *options.progress << "\rplaying: " << number << " of " << options.duels << " duels"
                        << std::flush;
      shown = Clock::now();
    }
  }
  // A signal noted after the last duel was played cut nothing short, so it is not reported.
  if (totals.duels < options.duels) totals.interruption = Interruption();
  if (options.progress && totals.duels > 0) *options.progress << kClearLine << std::flush;
  if (totals.interruption) {
    out << "interrupted by " << SignalName(totals.interruption) << " after " << totals.duels
        << " of " << options.duels << " duels\n";
  }
  out << "play: " << totals.duels << " duels, " << totals.decisions << " decisions, "
      << totals.errors << " errors\n"
      << std::flush;
  return totals;
}

}  // namespace runner
