#include "play.h"

#include "random_player.h"

namespace runner {

PlayTotals Play(const CardPool& pool, const PlayOptions& options, std::ostream& out) {
  const auto begin = [&] {
    for (Player player : BOTH_PLAYERS) {
      for (Passcode code : options.decks[player.Index()]) engine::game().AddToDeck(player, code);
    }
    engine::StartDuel();
  };

  PlayTotals totals;
  engine::Rules rules = options.rules;
  for (int number = 1; number <= options.duels; ++number, ++rules.seed) {
    if (!options.quiet) out << "duel " << number << ", seed " << rules.seed << "\n";
    RandomPlayer players(Dice(rules.seed, 0));
    Referee referee(options.quiet ? nullptr : &out);
    engine::Game duel(rules, pool.database, pool.scripts, players, referee);
    referee.Run(begin, [] { return true; });

    totals.decisions += duel.decisions;
    for (const DuelError& error : referee.errors()) {
      ++totals.errors;
      out << "error: " << error.text << "\n  replay: " << options.replay << " --seed " << rules.seed
          << "\n";
    }
  }
  out << "play: " << options.duels << " duels, " << totals.decisions << " decisions, "
      << totals.errors << " errors\n";
  return totals;
}

}  // namespace runner
