#include <gtest/gtest.h>

#include "card_database.h"
#include "choices.h"
#include "game.h"

namespace {

struct Answering : engine::Chooser {
  std::vector<int> answer;
  std::vector<int> Choose(const engine::Question&) override { return answer; }
};

// A Chooser's answer is held to its question: as many picks as it allows, each of an option and
// none twice, whether it is one pick or several.
TEST(Questions, AnAnswerThatTheQuestionDoesNotAllowIsRefused) {
  struct Case {
    int max;
    std::vector<int> answer;
    bool allowed;
  };
  const Case cases[] = {
      {1, {2}, true},      {1, {3}, false},      {1, {-1}, false},      {1, {}, false},
      {1, {0, 1}, false},  {2, {2, 0}, true},    {2, {1, 1}, false},    {2, {0, 3}, false},
      {2, {-1, 0}, false}, {3, {2, 1, 0}, true}, {3, {0, 2, 0}, false},
  };
  Answering players;
  engine::Observer nobody;
  engine::CardDatabase no_data;
  engine::Game duel({}, no_data, StandardScripts(), players, nobody);
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.answer) + " of up to " + std::to_string(row.max));
    players.answer = row.answer;
    engine::Question question{engine::Question::Kind::Cards, PLAYER_0, {{}, {}, {}}, 1, row.max};
    if (row.allowed) {
      EXPECT_EQ(engine::Ask(question), row.answer);
    } else {
      EXPECT_THROW(engine::Ask(question), std::logic_error);
    }
  }
}

}  // namespace
