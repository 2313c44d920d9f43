#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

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

constexpr std::string_view kHeader =
    "passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers\n";

// The card data that these rows make, under the header line.
engine::CardDatabase DataOf(const std::string& rows) {
  std::string pattern = testing::TempDir() + "names_XXXXXX";
  EXPECT_TRUE(mkdtemp(pattern.data()));
  const std::filesystem::path folder = pattern;
  std::ofstream(folder / "cards.tsv") << kHeader << rows;
  engine::CardDatabase database = engine::CardDatabase::Load(folder);
  std::filesystem::remove_all(folder);
  return database;
}

// Takes the last option, and keeps what each question offered, reading its names apart or not.
struct TakingTheLast : engine::Chooser {
  bool apart = false;
  std::vector<std::vector<engine::Option>> offered;
  std::vector<int> Choose(const engine::Question& question) override {
    EXPECT_TRUE(apart || !question.names);
    std::vector<engine::Option>& options = offered.emplace_back();
    for (int i = 0; i < question.Count(); ++i) options.push_back(question.At(i));
    return {question.Count() - 1};
  }
  bool ReadsNamesApart() const override { return apart; }
};

// A Spell, a Fusion Monster, a token and a Spell that bears the first one's name.
constexpr std::string_view kRows =
    "10\t-\tTYPE_SPELL\t-\t-\t-\t-\t-\t-\t-\t-\n"
    "20\t-\tTYPE_MONSTER|TYPE_FUSION\t-\t-\t-\t6\t0\t0\t-\t-\n"
    "30\t-\tTYPE_MONSTER|TYPE_TOKEN\t-\t-\t-\t1\t0\t0\t-\t-\n"
    "40\t10\tTYPE_SPELL\t-\t-\t-\t-\t-\t-\t-\t-\n";

// Every name that passes the filter is offered once, in passcode order: a card's alias stands for
// its own passcode, a token is never offered, and a name that a card of the duel bears comes with
// that card, the first of them. The rows of the data are tested once for each filter, however
// often it is asked with, so that many rows unrelated to the declaration cost it nothing more. A
// Chooser that reads the names apart is offered the same.
TEST(Questions, ACardNameIsOfferedFromTheDataWithoutTestingItsRowsAgain) {
  std::string rows(kRows);
  constexpr Passcode kPlain = 100'000, kPlainCount = 2'000;
  for (Passcode code = kPlain; code < kPlain + kPlainCount; ++code) {
    rows += std::to_string(code) + "\t-\tTYPE_MONSTER|TYPE_NORMAL\t-\t-\t-\t4\t0\t0\t-\t-\n";
  }
  const engine::CardDatabase database = DataOf(rows);
  const std::int64_t row_count = std::ssize(database.All());

  TakingTheLast players;
  engine::Observer nobody;
  engine::Game duel({}, database, StandardScripts(), players, nobody);
  const Card made_up = duel.NewCard(PLAYER_0, PrintedData{.code = 5, .type = TYPE_TRAP});
  const Card variant = duel.NewCard(PLAYER_1, 40);
  duel.NewCard(PLAYER_0, 40);
  const Card plain = duel.NewCard(PLAYER_1, kPlain + 7);
  const Card token = duel.NewCard(PLAYER_0, 30);

  struct Case {
    std::vector<std::int64_t> filter;
    std::vector<Passcode> before_the_plain;  // the names offered below kPlain
    bool plain_offered;
  };
  const Case cases[] = {
      {{TYPE_EXTRA, OPCODE_ISTYPE, OPCODE_NOT}, {5, 10}, true},
      {{}, {5, 10, 20}, true},
      {{TYPE_SPELL, OPCODE_ISTYPE}, {10}, false},
      {{10, OPCODE_ISCODE, 20, OPCODE_ISCODE, OPCODE_NOT, OPCODE_AND}, {10}, false},
  };
  for (const bool apart : {false, true}) {
    players.apart = apart;
    for (const Case& row : cases) {
      SCOPED_TRACE(testing::PrintToString(row.filter) + (apart ? ", read apart" : ""));
      std::vector<std::int64_t> wanted(row.before_the_plain.begin(), row.before_the_plain.end());
      for (Passcode code = kPlain; row.plain_offered && code < kPlain + kPlainCount; ++code) {
        wanted.push_back(code);
      }
      const std::int64_t tested = database.RowsTested();
      for (int time = 0; time < 20; ++time) {
        players.offered.clear();
        const Passcode declared = Duel::AnnounceCard(PLAYER_0, row.filter);
        EXPECT_EQ(declared, wanted.back());
        if (wanted.size() == 1) {
          EXPECT_TRUE(players.offered.empty());  // one name is declared unasked
          continue;
        }
        ASSERT_EQ(players.offered.size(), 1u);
        std::vector<std::int64_t> values;
        for (const engine::Option& option : players.offered[0]) {
          values.push_back(option.value);
          const Card carried = option.value == 5            ? made_up
                               : option.value == 10         ? variant
                               : option.value == kPlain + 7 ? plain
                                                            : Card();
          EXPECT_EQ(option.card, carried) << option.value;
          EXPECT_NE(option.card, token);
        }
        EXPECT_EQ(values, wanted);
      }
      EXPECT_EQ(database.RowsTested() - tested, apart ? 0 : row_count);
    }
  }
}

// A filter has a name to declare when a card of the duel or a row of the data, not a token, bears
// one that passes it; with none, the declaration is a fault, and an effect that would make it asks
// first.
TEST(Questions, AFilterHasANameToDeclareOnlyWhenACardOrARowBearsOne) {
  const engine::CardDatabase database = DataOf(std::string(kRows));
  Answering players;
  players.answer = {0};
  engine::Observer nobody;
  engine::Game duel({}, database, StandardScripts(), players, nobody);
  duel.NewCard(PLAYER_0, PrintedData{.code = 5, .type = TYPE_TRAP});
  duel.NewCard(PLAYER_1, 30);
  const struct {
    std::vector<std::int64_t> filter;
    bool named;
  } cases[] = {
      {{5, OPCODE_ISCODE}, true},    // a card of the duel that is no row
      {{20, OPCODE_ISCODE}, true},   // a row that no card of the duel is
      {{40, OPCODE_ISCODE}, false},  // a row that bears another name
      {{30, OPCODE_ISCODE}, false},  // a token, in the duel and the data
      {{TYPE_SPELL, OPCODE_ISTYPE, TYPE_TRAP, OPCODE_ISTYPE, OPCODE_AND}, false},
      {{}, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.filter));
    EXPECT_EQ(Duel::CanAnnounceCard(row.filter), row.named);
    if (row.named) {
      EXPECT_NO_THROW(Duel::AnnounceCard(PLAYER_0, row.filter));
    } else {
      EXPECT_THROW(Duel::AnnounceCard(PLAYER_0, row.filter), ScriptError);
    }
  }
}

}  // namespace
