// Whole duels between decks drawn at random from all the cards in the build.
#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "data_dir.h"
#include "dice.h"
#include "play.h"

namespace {

const runner::CardPool& AllCards() {
  // Both objects are built on the first call and shared by every later duel, so the cards are
  // loaded once.
  static const auto database =
      engine::CardDatabase::Load(std::filesystem::path(BundledDataDir()) / "cards");
  static const runner::CardPool pool = {database, StandardScripts()};
  return pool;
}

// Half of it comes from one family, so that its cards can work together.
runner::Deck RandomDeck(runner::Dice& dice) {
  const engine::CardDatabase& database = AllCards().database;
  const std::string_view family = database.FamilyOf(dice.OneOf(database.All()).code);
  std::vector<Passcode> all, related;
  for (const PrintedData& card : database.All()) {
    if (card.type & TYPE_TOKEN) continue;
    // Tokens enter neither list. If the family drawn has nothing but tokens, related stays empty
    // and the whole deck comes from all.
    all.push_back(card.code);
    if (database.FamilyOf(card.code) == family) related.push_back(card.code);
  }
  runner::Deck deck;
  // Even turns draw from the family and odd ones from all the cards, 25 each; a card can be drawn
  // more than once.
  for (int i = 0; i < 50; ++i) deck.push_back(dice.OneOf(i % 2 || related.empty() ? all : related));
  return deck;
}

struct Played {
  std::string log;
  runner::PlayTotals totals;
};

Played PlayRandomDecks(std::uint64_t seed, engine::Rules rules = {}) {
  runner::Dice dice(seed, rules.flags);
  rules.seed = seed;
  std::ostringstream log;
  // A braced list is evaluated from left to right, so the first deck takes its rolls before the
  // second and a seed gives the same pair each time.
  const runner::PlayOptions options = {.decks = {RandomDeck(dice), RandomDeck(dice)},
                                       .rules = rules};
  const runner::PlayTotals totals = runner::Play(AllCards(), options, log);
  return {log.str(), totals};
}

class RandomDuels : public testing::TestWithParam<std::size_t> {};

TEST_P(RandomDuels, EndWithoutErrors) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const Played played = PlayRandomDecks(seed, runner::Modes()[GetParam()].rules);
    // A duel that stopped before any decision would also count no errors.
    EXPECT_GT(played.totals.decisions, 0);
    ASSERT_EQ(played.totals.errors, 0) << played.log;
  }
}

INSTANTIATE_TEST_SUITE_P(InEveryMode, RandomDuels,
                         testing::Range<std::size_t>(0, runner::Modes().size()),
                         [](const auto& mode) {
                           return std::string(runner::Modes()[mode.param].name);
                         });

TEST(SeededDuels, OneSeedGivesOneLogAloneOrBesideAnotherThread) {
  const auto logs_from = [](std::uint64_t first_seed) {
    std::string logs;
    for (int i = 0; i < 8; ++i) logs += PlayRandomDecks(first_seed + i).log;
    return logs;
  };
  const std::string first = logs_from(100), second = logs_from(200);
  // If the seed had no effect on the log, the comparisons below would prove little.
  EXPECT_NE(first, second);
  // The async policy forces a thread of its own; a deferred call would run only at get(), after
  // the other duels had ended.
  auto beside = std::async(std::launch::async, logs_from, 200);
  // Compared inside EXPECT_TRUE, so that a failure does not print eight whole logs twice.
  EXPECT_TRUE(logs_from(100) == first);
  EXPECT_TRUE(beside.get() == second);
}

}  // namespace
