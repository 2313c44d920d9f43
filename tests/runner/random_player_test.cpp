#include "random_player.h"

#include <gtest/gtest.h>

#include <set>

#include "card_database.h"
#include "game.h"

namespace {

using engine::Option;
using engine::Question;

// Names weigh alike, as they must; the question's own options weigh by their value.
class Weighing : public runner::RandomPlayer {
 public:
  using RandomPlayer::RandomPlayer;

 private:
  int Weight(const Question&, const Option& option) override {
    return option.value % 10 == 0 ? 100 : 37 + static_cast<int>(option.value);
  }
};

// A declaration's names, read apart, are drawn as they would be from a question that holds them all
// as options: the same pick from the same seed, and the dice left where they would be. The
// question's own options lie before, between, after and on the names.
TEST(RandomPlayer, DrawsANameReadApartAsItWouldFromAllTheOptions) {
  engine::Observer nobody;
  engine::CardDatabase no_data;
  Weighing unused{runner::Dice(0, 0)};
  engine::Game duel({}, no_data, StandardScripts(), unused, nobody);
  const auto names = std::make_shared<const std::vector<Passcode>>(
      std::vector<Passcode>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  const std::vector<std::vector<std::int64_t>> layouts = {
      {}, {5}, {10}, {15, 55}, {205}, {5, 10, 55, 100, 205}, {100}, {3, 4}};
  for (const std::vector<std::int64_t>& own : layouts) {
    SCOPED_TRACE(testing::PrintToString(own));
    Question apart{.kind = Question::Kind::Value, .player = PLAYER_0, .names = names};
    std::set<std::int64_t> all(names->begin(), names->end());
    for (const std::int64_t value : own) {
      apart.options.push_back({.value = value});
      all.insert(value);
    }
    Question whole{.kind = Question::Kind::Value, .player = PLAYER_0};
    for (const std::int64_t value : all) whole.options.push_back({.value = value});
    ASSERT_EQ(apart.Count(), std::ssize(all));
    for (std::uint64_t seed = 1; seed <= 5000; ++seed) {
      Weighing reading_apart{runner::Dice(seed, 0)}, reading_all{runner::Dice(seed, 0)};
      const std::vector<int> pick = reading_apart.Choose(apart);
      ASSERT_EQ(pick, reading_all.Choose(whole)) << "seed " << seed;
      EXPECT_EQ(apart.At(pick[0]).value, whole.options[pick[0]].value);
      EXPECT_EQ(reading_apart.Choose(whole), reading_all.Choose(whole)) << "seed " << seed;
    }
  }
}

}  // namespace
