// What a sweep costs: the rows that it looks at for a card are those of the cards it relates to.
#include "sweep/sweep.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "card_script.h"

namespace {

namespace fs = std::filesystem;

constexpr Passcode kWanted = 1;

bool IsWanted(Card c) { return c.IsCode(kWanted); }

// Looks for a card that no made-up one can be: only the search of the printed data finds it.
Module Searcher() {
  return {7, [](Card c) {
            Ignition(c, LOCATION_HAND)
                .SetCountLimit(1)
                .Does(action::Search(Yours(LOCATION_DECK, IsWanted)))
                .Register();
          }};
}

Module Wanted() {
  return {kWanted,
          [](Card c) { Ignition(c, LOCATION_GRAVE).Does(action::Recover(100)).Register(); }};
}

constexpr ScriptEntry kScripts[] = {{kWanted, Wanted}, {7, Searcher}};

const std::string kHeader =
    "passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers\n";

class SweepCost : public testing::Test {
 protected:
  SweepCost() { fs::create_directories(folder_); }
  ~SweepCost() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
  }

  struct Outcome {
    std::string out;
    runner::SweepTotals totals;
  };

  Outcome Sweep() const {
    const auto database = engine::CardDatabase::Load(folder_);
    ScriptSet scripts = StandardScripts();
    scripts.cards = kScripts;
    std::ostringstream out;
    const runner::SweepTotals totals =
        runner::Sweep({database, scripts}, {.wanted = {"7"}, .rounds = 30}, out);
    return {out.str(), totals};
  }

  fs::path folder_ = fs::path(testing::TempDir()) / ("sweep_cost_test_" + std::to_string(getpid()));
};

// Rows that no script knows, of no family or archetype of the card, change neither what the sweep
// finds nor the rows that it looks at.
TEST_F(SweepCost, DoesNotGrowWithRowsOfUnrelatedCards) {
  const std::string monster =
      "\t-\tTYPE_MONSTER|TYPE_EFFECT\tSET_BLACKWING\tATTRIBUTE_DARK\tRACE_FISH\t4\t1500\t900\t-\t-"
      "\n";
  Write("shoal.tsv", kHeader + "5" + monster + "7" + monster);
  // Of another family and archetype, the wanted card is none of the searcher's relatives.
  Write("reef.tsv", kHeader + "1\t-\tTYPE_MONSTER|TYPE_EFFECT\t-\t-\t-\t4\t1500\t900\t-\t-\n");
  const Outcome alone = Sweep();
  EXPECT_EQ(alone.totals.resolved, 1) << alone.out;
  EXPECT_GT(alone.totals.rows_examined, 0);

  std::string plain = kHeader;
  for (int code = 100'000; code < 102'000; ++code) {
    plain +=
        std::to_string(code) +
        "\t-\tTYPE_MONSTER|TYPE_NORMAL\t-\tATTRIBUTE_EARTH\tRACE_WARRIOR\t4\t1000\t1000\t-\t-\n";
  }
  Write("plain.tsv", plain);
  const Outcome crowded = Sweep();
  EXPECT_EQ(crowded.out, alone.out);
  EXPECT_EQ(crowded.totals.rows_examined, alone.totals.rows_examined);
}

}  // namespace
