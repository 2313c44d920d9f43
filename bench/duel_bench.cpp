// Whole duels between the sample decks, and setting one up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "data_dir.h"
#include "likeness.h"
#include "play.h"
#include "random_player.h"

namespace {

struct Samples {
  std::filesystem::path data = BundledDataDir();
  engine::CardDatabase database = engine::CardDatabase::Load(data / "cards");
  runner::PlayOptions options = {.decks = {runner::ReadDeck(data / "decks/blackwing.txt", database),
                                           runner::ReadDeck(data / "decks/generic.txt", database)},
                                 .quiet = true};
};

void WholeDuel(benchmark::State& state) {
  Samples samples;
  std::ostream nowhere(nullptr);
  double decisions = 0;
  for (auto _ : state) {
    const auto totals =
        runner::Play({samples.database, StandardScripts()}, samples.options, nowhere);
    decisions += static_cast<double>(totals.decisions);
    ++samples.options.rules.seed;
  }
  state.counters["decisions"] = {decisions, benchmark::Counter::kIsRate};
}
BENCHMARK(WholeDuel)->Unit(benchmark::kMicrosecond);

// Making the card database from the data that the programs carry, which every run of them
// without --cards does first.
void BuiltInCardDataLoad(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::CardDatabase::FromBuiltIn(engine::BuiltInCardData()));
  }
}
BENCHMARK(BuiltInCardDataLoad)->Unit(benchmark::kMicrosecond);

// Reading the same data from its files, as --cards and other programs do.
void CardDataLoad(benchmark::State& state) {
  const std::filesystem::path cards = std::filesystem::path(BundledDataDir()) / "cards";
  for (auto _ : state) benchmark::DoNotOptimize(engine::CardDatabase::Load(cards));
}
BENCHMARK(CardDataLoad)->Unit(benchmark::kMicrosecond);

// A duel set up to its first open state and torn down: its cards made, their scripts loaded and
// their initial effects run, and all of it freed.
void DuelSetUp(benchmark::State& state) {
  const Samples samples;
  for (auto _ : state) {
    runner::RandomPlayer players(runner::Dice(1, 0));
    engine::Observer nobody;
    engine::Game duel({}, samples.database, StandardScripts(), players, nobody);
    for (Player player : BOTH_PLAYERS) {
      for (Passcode code : samples.options.decks[player.Index()]) duel.AddToDeck(player, code);
    }
    engine::StartDuel();
  }
}
BENCHMARK(DuelSetUp)->Unit(benchmark::kMicrosecond);

// The first turn's legal moves with the Synchro sample deck on both sides: most of their cost is
// the Extra Deck's procedures, three copies of each.
void ExtraDeckProcedures(benchmark::State& state) {
  const Samples samples;
  runner::RandomPlayer players(runner::Dice(1, 0));
  engine::Observer nobody;
  engine::Game duel({}, samples.database, StandardScripts(), players, nobody);
  for (Player player : BOTH_PLAYERS) {
    for (Passcode code : samples.options.decks[0]) duel.AddToDeck(player, code);
  }
  engine::StartDuel();
  for (auto _ : state) benchmark::DoNotOptimize(engine::LegalCommands());
}
BENCHMARK(ExtraDeckProcedures)->Unit(benchmark::kMicrosecond);

// Whether each card of that Extra Deck is a like copy of the first of its name there, as the legal
// moves ask. With the argument 1 each card is written to first, as a move or a new flag would, and
// so compared afresh; with 0 what was found the time before holds.
void LikeCopies(benchmark::State& state) {
  const Samples samples;
  runner::RandomPlayer players(runner::Dice(1, 0));
  engine::Observer nobody;
  engine::Game duel({}, samples.database, StandardScripts(), players, nobody);
  for (Passcode code : samples.options.decks[0]) duel.AddToDeck(PLAYER_0, code);
  engine::StartDuel();
  std::vector<std::pair<Card, Card>> pairs;
  const engine::Cards& extra = duel.players[PLAYER_0].extra;
  for (Card card : extra) {
    const auto first = std::ranges::find_if(
        extra, [card](Card other) { return other->printed.code == card->printed.code; });
    if (*first != card) pairs.emplace_back(*first, card);
  }
  const bool afresh = state.range() != 0;
  int alike = 0;
  for (auto _ : state) {
    alike = 0;
    for (const auto& [first, copy] : pairs) {
      if (afresh) engine::NoteWriteTo(copy);
      alike += engine::AreLikeCopies(first, copy);
    }
    benchmark::DoNotOptimize(alike);
  }
  state.counters["pairs"] = static_cast<double>(pairs.size());
  state.counters["alike"] = alike;
}
BENCHMARK(LikeCopies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The small blocks that a decision makes and drops by the dozen: lists of cards and effects, the
// bodies of groups and copied callbacks, some dropped at once and some a while later.
void SmallBlocks(benchmark::State& state) {
  std::vector<std::unique_ptr<char[]>> kept(64);
  std::size_t turn = 0;
  for (auto _ : state) {
    for (std::size_t size = 8; size <= 256; size += 8) {
      auto block = std::make_unique_for_overwrite<char[]>(size);
      benchmark::DoNotOptimize(block.get());
      kept[++turn % kept.size()] = std::make_unique_for_overwrite<char[]>(size * 3 % 200 + 8);
    }
  }
}
BENCHMARK(SmallBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
