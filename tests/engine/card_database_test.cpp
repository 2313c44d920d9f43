#include "card_database.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <tuple>

#include "data_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::string kHeader =
    "passcode alias type setcodes attribute race level atk def scales markers\n";
const std::string kSpell = "1000 - TYPE_SPELL - - - - - - - -\n";

class CardDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "cards_XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  // Spaces stand for tabs.
  fs::path Write(const std::string& name, std::string text) {
    std::ranges::replace(text, ' ', '\t');
    std::ofstream(folder / name) << text;
    return folder / name;
  }

  static std::string ErrorOf(const fs::path& path) {
    try {
      CardDatabase::Load(path);
    } catch (const DataError& error) {
      return error.what();
    }
    return "no error";
  }

  fs::path folder;
};

TEST_F(CardDatabaseTest, ReadsEveryColumn) {
  auto database = CardDatabase::Load(Write(
      "a.tsv", "\xef\xbb\xbf# comment\n\n" + kHeader + kSpell +
                   "2000 1000 TYPE_MONSTER|TYPE_LINK SET_HERO|0x54b ATTRIBUTE_DARK RACE_FISH 2 ? "
                   "1200 4/5 LINK_MARKER_TOP|LINK_MARKER_LEFT\r\n"
                   "3000 CARD_ALBAZ TYPES_TOKEN - - - - 300 ? 7 -\n"
                   "68468459 - TYPE_MONSTER - - - 8 - - - -"));
  ASSERT_EQ(database.All().size(), 4u);
  const PrintedData& link = database.All()[1];
  EXPECT_EQ(link.alias, 1000);
  EXPECT_EQ(link.type, TYPE_MONSTER | TYPE_LINK);
  EXPECT_EQ(link.setcodes, (std::vector{SET_HERO, Archetype{0x54b}}));
  EXPECT_EQ(link.attribute, ATTRIBUTE_DARK);
  EXPECT_EQ(link.race, RACE_FISH);
  EXPECT_EQ(link.markers, LINK_MARKER_TOP | LINK_MARKER_LEFT);
  auto numbers = [](const PrintedData& card) {
    return std::vector{card.level, card.attack, card.defense, card.lscale, card.rscale};
  };
  EXPECT_EQ(numbers(link), (std::vector{2, UNKNOWN_STAT, 1200, 4, 5}));

  const PrintedData& token = database.All()[2];
  EXPECT_EQ(token.alias, 68468459);
  EXPECT_TRUE(token.setcodes.empty());
  EXPECT_EQ(numbers(token), (std::vector{0, 300, UNKNOWN_STAT, 7, 7}));
}

TEST_F(CardDatabaseTest, AFolderIsMergedByPasscodeAndKeepsFamilies) {
  Write("early.tsv", kHeader + "3000 - TYPE_TRAP - - - - - - - -\n");
  Write("late.tsv", kHeader + kSpell);
  Write("README.md", "not data");
  auto database = CardDatabase::Load(folder);
  ASSERT_EQ(database.All().size(), 2u);
  EXPECT_EQ(database.Find(1000), &database.All()[0]);
  EXPECT_EQ(database.FamilyOf(1000), "late");
  EXPECT_EQ(database.FamilyOf(3000), "early");
  EXPECT_EQ(database.Find(2000), nullptr);
  EXPECT_EQ(database.FamilyOf(4000), "");
}

// A family's name is written into the source as a string literal, in which a pair of '?' could
// begin a trigraph, which a compiler replaces or warns of.
TEST_F(CardDatabaseTest, TheBuiltInSourceHoldsAFamilyNameWithoutTrigraphs) {
  std::string family;
  std::string written;
  for (const char last : std::string("=()!<>-'")) {  // all but '/', which no file name holds
    family += std::string(2, '?') + last;
    written += R"(\?\?)" + std::string(1, last);
  }
  Write(family + ".tsv", kHeader + kSpell);
  std::ostringstream source;
  CardDatabase::Load(folder).WriteBuiltIn(source);
  EXPECT_NE(source.str().find('"' + written + '"'), std::string::npos);
  EXPECT_EQ(source.str().find(std::string(2, '?')), std::string::npos);
}

// Rows read in an order far from the passcodes' move whole, and each keeps its file.
TEST_F(CardDatabaseTest, RowsOfManyFilesAreSortedWholeByPasscode) {
  auto row = [](int level) {
    return std::to_string(level * 1000) + " - TYPE_MONSTER - - - " + std::to_string(level) +
           " - - - -\n";
  };
  Write("a.tsv", kHeader + row(5) + row(1) + row(4));
  Write("b.tsv", kHeader + row(2));
  Write("c.tsv", kHeader + row(3) + row(6));
  auto database = CardDatabase::Load(folder);
  std::vector<std::pair<int, std::string_view>> cards;
  for (const PrintedData& card : database.All()) {
    EXPECT_EQ(card.code, card.level * 1000);
    cards.emplace_back(card.code, database.FamilyOf(card.code));
  }
  EXPECT_EQ(cards,
            (std::vector<std::pair<int, std::string_view>>{
                {1000, "a"}, {2000, "b"}, {3000, "c"}, {4000, "a"}, {5000, "a"}, {6000, "c"}}));
}

TEST_F(CardDatabaseTest, AMalformedRowIsReportedWithItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"2000 - TYPE_SPELL", "expected 11 tab-separated columns, found 3"},
      {"- - TYPE_SPELL - - - - - - - -", "bad passcode \"-\""},
      {"1000000000 - TYPE_SPELL - - - - - - - -",
       "bad passcode \"1000000000\": the most is 999999999"},
      {"0123456789 - TYPE_SPELL - - - - - - - -",
       "bad passcode \"0123456789\": nine digits at most"},
      {"2000 CARD_NOBODY TYPE_SPELL - - - - - - - -", "unknown alias \"CARD_NOBODY\""},
      {"2000 CARD_ALBAZ TYPE_SPELL - - - - - - - -", "alias 68468459 is the passcode of no card"},
      {"2000 3000 TYPE_SPELL - - - - - - - -", "alias 3000 is the passcode of no card"},
      {"2000 2000 TYPE_SPELL - - - - - - - -", "alias 2000 is the card's own passcode"},
      // An alias names a card that bears its own name: neither a chain nor a loop of them.
      {"500 2000 TYPE_SPELL - - - - - - - -\n2000 1000 TYPE_SPELL - - - - - - - -",
       "alias 2000 is the passcode of a card whose alias is 1000"},
      {"500 CARD_ALBAZ TYPE_SPELL - - - - - - - -\n68468459 1000 TYPE_SPELL - - - - - - - -",
       "alias 68468459 is the passcode of a card whose alias is 1000"},
      {"500 2000 TYPE_SPELL - - - - - - - -\n2000 500 TYPE_SPELL - - - - - - - -",
       "alias 2000 is the passcode of a card whose alias is this card's own passcode"},
      {"2000 0000001000 TYPE_SPELL - - - - - - - -",
       "bad alias \"0000001000\": nine digits at most"},
      {"2000 - - - - - - - - - -", "bad type \"-\""},
      {"2000 - TYPE_SPELL| - - - - - - - -", "unknown type \"\""},
      {"2000 - TYPE_SPELL 0x10000 - - - - - - -", "bad set code \"0x10000\""},
      {"2000 - TYPE_MONSTER - RACE_FISH - - - - - -", "unknown attribute \"RACE_FISH\""},
      {"2000 - TYPE_MONSTER - - - ? - - - -", "bad level \"?\""},
      {"2000 - TYPE_MONSTER - - - - -2 - - -", "bad atk \"-2\""},
      {"2000 - TYPE_MONSTER - - - - - 10x - -", "bad def \"10x\""},
      {"2000 - TYPE_MONSTER - - - - - - 1/2/3 -", "bad scales \"1/2/3\""},
      // Numbers beyond what the game holds, which would overflow the sums that cards make.
      {"2000 - TYPE_MONSTER - - - 14 - - - -", "bad level \"14\": the most is 13"},
      {"2000 - TYPE_MONSTER - - - 999999999 - - - -", "bad level \"999999999\": the most is 13"},
      {"2000 - TYPE_MONSTER - - - - 100000000 - - -",
       "bad atk \"100000000\": the most is 99999999"},
      {"2000 - TYPE_MONSTER - - - - - 4294967296 - -",
       "bad def \"4294967296\": the most is 99999999"},
      // A passcode follows one rule wherever it is given.
      {"0 - TYPE_SPELL - - - - - - - -", "bad passcode \"0\""},
      {"2000 0 TYPE_SPELL - - - - - - - -", "bad alias \"0\""},
      {"+2000 - TYPE_SPELL - - - - - - - -", "bad passcode \"+2000\""},
      {"2000 - TYPE_MONSTER - - - - - - 4/14 -", "bad scale \"14\": the most is 13"},
      // "-" is none; an empty cell, or half of one, is nothing.
      {" - TYPE_SPELL - - - - - - - -", "empty passcode"},
      {"2000 - TYPE_MONSTER - - -  - - - -", "empty level"},
      {"2000 - TYPE_MONSTER - - - 4  100 - -", "empty atk"},
      {"2000 - TYPE_SPELL - - - - - - - ", "empty markers"},
      {"2000 - TYPE_MONSTER - - - - - - 4/ -", "bad scales \"4/\""},
      {"2000 - TYPE_MONSTER - - - - - - /4 -", "bad scales \"/4\""},
  };
  for (const auto& [row, message] : cases) {
    fs::path file = Write("a.tsv", "#\n" + kHeader + kSpell + row);
    EXPECT_EQ(ErrorOf(file), file.string() + ":4: " + message);
  }
}

TEST_F(CardDatabaseTest, ABadCellIsQuotedCutShortAndPrintable) {
  const std::string prefix = Write("a.tsv", kHeader).string() + ":2: ";
  const std::string sixty(60, '7');
  const std::pair<std::string, std::string> cases[] = {
      {"2000 - TYPE_\x1b]0;owned\a - - - - - - - -", "unknown type \"TYPE_?]0;owned?\""},
      {"2000 - TYPE_MONSTER - - - - " + std::string(10'000, '7') + " - - -",
       "bad atk \"" + sixty + "...\": the most is 99999999"},
      {"2000 CARD_" + std::string(10'000, 'X') + " TYPE_SPELL - - - - - - - -",
       "unknown alias \"CARD_" + std::string(55, 'X') + "...\""},
  };
  for (const auto& [row, message] : cases) {
    EXPECT_EQ(ErrorOf(Write("a.tsv", kHeader + row)), prefix + message);
  }
}

TEST(Passcodes, AreOneToNineDigitsAndNotZero) {
  const std::pair<std::string_view, std::optional<Passcode>> cases[] = {
      {"1", 1},
      {"999999999", 999'999'999},
      {"000000007", 7},
      {"0", std::nullopt},
      {"000", std::nullopt},
      {"0000000007", std::nullopt},
      {"1000000000", std::nullopt},
      {"", std::nullopt},
      {"+7", std::nullopt},
      {"-7", std::nullopt},
      {" 7", std::nullopt},
      {"7 ", std::nullopt},
      {"0x7", std::nullopt},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(ParsePasscode(text), code) << text;
}

// A file or a line past its bound stops the load at once with its place, however large it says it
// is, alone or in a folder; the bounds themselves are read.
TEST_F(CardDatabaseTest, FilesAndLinesBeyondTheirBoundsStopTheLoad) {
  const fs::path huge = Write("huge.tsv", "");
  fs::resize_file(huge, std::uintmax_t{100} << 30);
  const std::string too_large =
      huge.string() + ": larger than 268435456 bytes, the most that a data file may hold";
  EXPECT_EQ(ErrorOf(huge), too_large);
  Write("a.tsv", kHeader + kSpell);
  EXPECT_EQ(ErrorOf(folder), too_large);
  fs::remove(huge);

  const std::string longest = "#" + std::string(kMostDataLineBytes - 1, 'x') + "\n";
  EXPECT_EQ(ErrorOf(Write("b.tsv", kHeader + longest + "2000 - TYPE_TRAP - - - - - - - -\n")),
            "no error");
  const fs::path longer =
      Write("b.tsv", kHeader + "x" + longest + "2000 - TYPE_TRAP - - - - - - - -");
  EXPECT_EQ(ErrorOf(longer),
            longer.string() + ":2: a line longer than 65536 bytes, the most that a line may hold");
}

// Memory that runs out while a file is read is an error of that file, as any other fault is. (The
// address sanitizer needs more room than the test leaves.)
#ifndef __SANITIZE_ADDRESS__
TEST_F(CardDatabaseTest, RunningOutOfMemoryIsADataError) {
  const fs::path large = Write("large.tsv", "");
  fs::resize_file(large, 200u << 20);
  // In a process of its own, with 64 MiB more than it holds.
  const auto load_with_little_memory = [&] {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlim_t most = pages * sysconf(_SC_PAGESIZE) + (64u << 20);
    const rlimit limit = {most, most};
    setrlimit(RLIMIT_AS, &limit);
    std::cerr << ErrorOf(large);
    std::_Exit(2);
  };
  EXPECT_EXIT(load_with_little_memory(), testing::ExitedWithCode(2),
              large.string() + ": out of memory");
}
#endif

TEST_F(CardDatabaseTest, TheHighestNumbersAreRead) {
  auto database = CardDatabase::Load(
      Write("a.tsv", kHeader + "2000 - TYPE_MONSTER|TYPE_PENDULUM - - - 13 99999999 ? 0/13 -\n"));
  const PrintedData& card = database.All().at(0);
  EXPECT_EQ(std::vector({card.level, card.attack, card.defense, card.lscale, card.rscale}),
            std::vector({13, 99'999'999, UNKNOWN_STAT, 0, 13}));
}

TEST_F(CardDatabaseTest, ARepeatedPasscodeNamesBothPlaces) {
  fs::path first = Write("a.tsv", kHeader + kSpell);
  fs::path second = Write("b.tsv", kHeader + "\n" + kSpell);
  EXPECT_EQ(ErrorOf(folder),
            second.string() + ":3: passcode 1000 is already at " + first.string() + ":2");
}

TEST_F(CardDatabaseTest, OnlyRegularFilesAreRead) {
  Write("a.tsv", kHeader + kSpell);
  const fs::path pipe = folder / "pipe.tsv";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf(folder), pipe.string() + ": not a regular file");
  EXPECT_EQ(ErrorOf(pipe), pipe.string() + ": not a regular file");
  fs::remove(pipe);
  fs::create_directory(folder / "inner.tsv");
  EXPECT_EQ(ErrorOf(folder), (folder / "inner.tsv").string() + ": not a regular file");
  fs::remove(folder / "inner.tsv");
  fs::create_directory_symlink(folder, folder / "link.tsv");
  EXPECT_EQ(ErrorOf(folder), (folder / "link.tsv").string() + ": not a regular file");
  fs::remove(folder / "link.tsv");
  fs::create_symlink(folder / "a.tsv", folder / "b.tsv");
  EXPECT_EQ(ErrorOf(folder / "b.tsv"), "no error");
  // Read through the link, the folder holds the card twice.
  EXPECT_EQ(ErrorOf(folder), (folder / "b.tsv").string() + ":2: passcode 1000 is already at " +
                                 (folder / "a.tsv").string() + ":2");
}

// A configure refused in a folder of the data folder leaves its cache and CMakeFiles/ there, in a
// folder with a data file's name that every load passes over; a folder that holds anything else,
// or nothing, and a link to a left folder, still stop the load. What was left is known by what it
// is: a file of the user's own named CMakeCache.txt is no cache, nor is a file named CMakeFiles.
TEST_F(CardDatabaseTest, AFolderLeftByARefusedConfigureIsPassedOver) {
  Write("a.tsv", kHeader + kSpell);
  const fs::path left = folder / "new.tsv";
  const std::string error = left.string() + ": not a regular file";
  const std::string cache =
      "# This is the CMakeCache file.\n# For build in directory: " + left.string() + "\n";
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;  // name, what it holds
    std::vector<std::string> folders;
    bool passed_over;
  };
  for (const Case& held : std::vector<Case>{
           {{{"CMakeCache.txt", cache}}, {}, true},
           {{}, {"CMakeFiles"}, true},
           {{{"CMakeCache.txt", cache}}, {"CMakeFiles"}, true},
           {{}, {}, false},
           {{{"CMakeCache.txt", cache}, {"b.tsv", "x"}}, {"CMakeFiles"}, false},
           {{{".hidden", "x"}}, {"CMakeFiles"}, false},
           {{}, {"CMakeFiles", "other"}, false},
           {{{"CMakeCache.txt", "# not a cache\n"}}, {}, false},
           {{{"CMakeCache.txt", ""}}, {"CMakeFiles"}, false},
           {{{"CMakeCache.txt", cache.substr(0, 40)}}, {}, false},
           {{{"CMakeFiles", "x"}}, {}, false},
           {{{"CMakeCache.txt", cache}, {"CMakeFiles", "x"}}, {}, false},
       }) {
    fs::create_directory(left);
    for (const auto& [name, text] : held.files) std::ofstream(left / name) << text;
    for (const std::string& name : held.folders) fs::create_directory(left / name);
    SCOPED_TRACE(testing::PrintToString(held.files) + " " + testing::PrintToString(held.folders));
    if (held.passed_over) {
      EXPECT_EQ(CardDatabase::Load(folder).FamilyOf(1000), "a");
    } else {
      EXPECT_EQ(ErrorOf(folder), error);
    }
    fs::remove_all(left);
  }
  // Links, to a left folder or from the names of what is left, are not what CMake writes.
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere / "CMakeFiles");
  std::ofstream(elsewhere / "CMakeCache.txt") << cache;
  fs::create_directory_symlink(elsewhere, left);
  EXPECT_EQ(ErrorOf(folder), error);
  fs::remove(left);
  fs::create_directory(left);
  fs::create_directory_symlink(elsewhere / "CMakeFiles", left / "CMakeFiles");
  EXPECT_EQ(ErrorOf(folder), error);
  fs::remove(left / "CMakeFiles");
  fs::create_symlink(elsewhere / "CMakeCache.txt", left / "CMakeCache.txt");
  EXPECT_EQ(ErrorOf(folder), error);
}

TEST_F(CardDatabaseTest, MissingDataIsAnError) {
  EXPECT_THROW(CardDatabase::Load(folder), DataError);
  EXPECT_THROW(CardDatabase::Load(folder / "absent.tsv"), DataError);
  EXPECT_THROW(CardDatabase::Load(Write("empty.tsv", "")), DataError);
  EXPECT_THROW(CardDatabase::Load(Write("headless.tsv", kSpell)), DataError);
}

TEST(BundledCards, LoadAndAgreeWithTheNamedPasscodes) {
  auto database = CardDatabase::Load(fs::path(BundledDataDir()) / "cards");
  for (Passcode code : {CARD_ALBAZ, CARD_UMI, CARD_YUBEL, TOKEN_OJAMA + 2, TOKEN_SWORDSOUL}) {
    EXPECT_NE(database.Find(code), nullptr) << code;
  }
}

// The programs carry the data of data/cards as the build wrote it: every card the same, in the
// same order and family, as reading the files gives.
TEST(BuiltInCards, AreTheBundledDataAsTheFilesGiveIt) {
  const auto read = CardDatabase::Load(fs::path(BundledDataDir()) / "cards");
  const auto built_in = CardDatabase::FromBuiltIn(BuiltInCardData());
  ASSERT_EQ(built_in.All().size(), read.All().size());
  const auto fields = [](const PrintedData& card) {
    return std::tuple(card.code, card.alias, card.type, card.setcodes, card.attribute, card.race,
                      card.level, card.attack, card.defense, card.lscale, card.rscale,
                      card.markers);
  };
  std::size_t with_setcodes = 0;
  for (std::size_t i = 0; i < read.All().size(); ++i) {
    const PrintedData& card = read.All()[i];
    EXPECT_EQ(fields(built_in.All()[i]), fields(card)) << card.code;
    EXPECT_EQ(built_in.FamilyOf(card.code), read.FamilyOf(card.code)) << card.code;
    with_setcodes += card.setcodes.size() > 1;
  }
  EXPECT_GT(with_setcodes, 0u);  // setcodes of several cards laid end to end
  EXPECT_EQ(built_in.Find(1), nullptr);
}

}  // namespace
}  // namespace engine
