/*
 * Runs the duel program's command line inside the test process on small files written for the
 * purpose, and compares its exit status, output and error text with what is expected. Scripts that
 * fault in a known way stand in for real cards, so each report can be foretold. The fixture writes
 * the card data and decks to a folder, passes words and scripts to the runner, and captures both
 * streams. Several tests then take the replay command out of a report and run it again, to see the
 * same fault come back. Statuses are 0 for success, 1 for faults in scripts, 2 for bad input, lost
 * output or lack of memory, and 128 plus the signal's number for an interrupted run.
 */
#include "command_line.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <tuple>

#include "card_script.h"
#include "interruption.h"
#include "piles.h"
#include "play.h"

namespace {

using Words = std::vector<std::string>;

// ---- One script for each way of going wrong

Module Sound() {
  // The first two effects can resolve, while the third has a condition that is always false and so
  // never does. Tests rely on the order: the sweep names the one that never resolved as effect 3.
  return {1, [](Card c) {
            Ignition(c, LOCATION_GRAVE).SetCountLimit(1).Does(action::Recover(100)).Register();
            OptionalTrigger(c, EVENT_REMOVE).Does(action::SummonSelf()).Register();
            Ignition(c, LOCATION_MZONE).SetCondition(false).Register();
          }};
}

// The fault lies in the operation, so registering the effect goes through and the error comes up
// when the effect resolves in a duel.
Module UsesAnEmptyCard() {
  return {2, [](Card c) {
            Ignition(c, LOCATION_HAND)
                .SetCountLimit(1)
                .SetOperation([](const Call&) { Card().GetLevel(); })
                .Register();
          }};
}

// The loop has no exit of its own, so a run can end only from within SelectYesNo. The report is
// expected to say "without end".
Module NeverStops() {
  return {3, [](Card c) {
            Ignition(c, LOCATION_HAND)
                .SetOperation([](const Call& call) {
                  while (true) Duel::SelectYesNo(call.tp, STRING_NONE);
                })
                .Register();
          }};
}

Module LiesInTwoPlaces() {
  return {4, [](Card c) {
            Ignition(c, LOCATION_HAND)
                .SetOperation([](const Call& call) {
                  // The card goes straight into the grave's pile without leaving the hand it was
                  // activated from, so two piles hold it at once. The report is expected to say
                  // "broken invariant".
                  engine::Pile(call.tp, LOCATION_GRAVE).push_back(call.Handler());
                })
                .Register();
          }};
}

// Interrupts the run, as SIGINT from outside would, and then faults.
Module Interrupts() {
  return {6, [](Card c) {
            Ignition(c, LOCATION_HAND)
                .SetOperation([](const Call&) {
                  // The signal is sent only while no interruption is recorded, so a later
                  // resolution in the same run does not send it again. The fault after it makes
                  // one duel both interrupted and in error, and the test wants both reported.
                  if (!runner::Interruption()) raise(SIGINT);
                  Card().GetLevel();
                })
                .Register();
          }};
}

// Finds no memory for itself, in whichever thread it is made.
Module RunsOutOfMemory() {
  // The throw comes as the script is applied to its card, not from an effect's operation, so it
  // does not wait for a duel to reach some state.
  return {7, [](Card) { throw std::bad_alloc(); }};
}

// Passcode n stands at index n - 1, and tests count on this: kScripts + code - 1 is the entry of
// one card, and a span of the first entry leaves card 1 as the only one with a script. Passcode 5
// is in the data but has no entry, for the tests of unscripted cards. Scripts 6 and 7 are kept
// out, since they would interrupt or end every run that used them; their tests have tables of
// their own.
constexpr ScriptEntry kScripts[] = {
    {1, Sound}, {2, UsesAnEmptyCard}, {3, NeverStops}, {4, LiesInTwoPlaces}};

struct Outcome {
  int status;
  std::string out, err;
};

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != text.npos;
}

// A row is a passcode followed by kEffectMonster, which begins with a tab and "-", an empty alias.
// A test that wants an alias drops those two characters with substr(2) and writes its own: "5\t6"
// and the remainder make card 5 with alias 6.
const std::string kHeader =
    "passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers\n";
// A row without its passcode.
const std::string kEffectMonster =
    "\t-\tTYPE_MONSTER|TYPE_EFFECT\t-\tATTRIBUTE_DARK\tRACE_FISH\t4\t1500\t900\t-\t-\n";

// Gives each test a folder with one data file, shoal.tsv, that holds effect monsters with
// passcodes 1 to 5. The file's name without its ending is the family that sweeps take and print,
// as in "1 (shoal)".
class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    std::filesystem::create_directories(folder_);
    std::string rows = kHeader;
    // A char plus a string joins the two, so this puts the digit in front of the row. It works for
    // passcodes of one digit.
    for (char code = '1'; code <= '5'; ++code) rows += code + kEffectMonster;
    cards_ = Write("shoal.tsv", rows);
  }
  // This also clears away the links, fifos and unreadable files that tests make: links are removed
  // rather than followed, and removing a file needs permission on its folder, not on the file.
  ~CommandLine() override { std::filesystem::remove_all(folder_); }

  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the path is returned. A name may lead into a subfolder, which must exist by then, and a
  // file of the same name is replaced.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
    return folder_ / name;
  }

  // The comments, blank line, leading spaces, tabs and CRLF line ends make every deck written here
  // also a test of what the deck reader accepts. The name depends on the passcode alone, so a
  // second call writes the same file and gives the same path, which lets a test build an expected
  // command with it.
  std::string DeckOf(Passcode code) {
    std::string text = "# Twenty of one card\r\n\n";
    for (int i = 0; i < 20; ++i) text += " " + std::to_string(code) + "\t# a copy\r\n";
    return Write("deck" + std::to_string(code), text);
  }

  // The words are a copy, so putting the program's name in front leaves the caller's list as it
  // was. Only the card scripts are replaced; the rest of the standard set stays. The span does not
  // own its entries, so the caller's table must outlive the call.
  static Outcome Run(Words words, std::span<const ScriptEntry> cards = kScripts) {
    words.insert(words.begin(), "duel");
    ScriptSet scripts = StandardScripts();
    scripts.cards = cards;
    std::ostringstream out, err;
    const int status = runner::RunCommandLine(words, out, err, scripts);
    return {status, out.str(), err.str()};
  }

  // The words after "duel" in the first replay command.
  static Words ReplayIn(const std::string& out) {
    // The text must hold a replay command. The mark includes "duel ", which Run puts back itself:
    // "replay: duel play --seed 7" gives play, --seed and 7. Words are split at white space and no
    // quoting is undone, so this suits paths that the shell needs no quotes for.
    const std::string mark = "replay: duel ";
    const std::size_t start = out.find(mark) + mark.size();
    std::istringstream line(out.substr(start, out.find('\n', start) - start));
    return {std::istream_iterator<std::string>(line), {}};
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  // Tests within one process share the name in turn, as each removes the folder when it ends. This
  // initializer runs before the constructor's body, which already writes there.
  std::filesystem::path folder_ =
      std::filesystem::path(testing::TempDir()) / ("duel_test_" + std::to_string(getpid()));
  std::string cards_;
};

TEST_F(CommandLine, BadUsageOrInputIsOneLineThatNamesIt) {
  // The first deck is sound and the one under test comes second, so the message has to come from
  // the second.
  const auto with_deck = [&](const std::string& deck) {
    return Words{"play", DeckOf(1), deck, "--cards", cards_};
  };
  const std::string fifo = folder_ / "fifo";
  // Nothing ever writes to this fifo, so a plain open for reading would wait for ever. A deck
  // reader that opened the file before looking at its type would hang the test here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::pair<Words, std::string>> cases = {
      {{}, "play or sweep"},
      {{"shuffle"}, "'shuffle'"},
      {{"play", "--rounds", "1"}, "'--rounds'"},
      {{"sweep", "--quiet"}, "'--quiet'"},
      {{"play", "--seed"}, "--seed"},
      {{"play", "--seed", "5", "--seed", "6"}, "--seed is given twice"},
      {{"play", "--quiet", "--quiet"}, "--quiet is given twice"},
      {{"play", "--cards", "--help"}, "--cards needs a value"},
      {{"sweep", "--jobs", "-h"}, "--jobs needs a value"},
      {{"play", "--seed", "--duels", "3"}, "--seed needs a value"},
      {{"play", "--seed", "99999999999999999999999"}, "'99999999999999999999999'"},
      {{"play", "--duels", "0"}, "--duels"},
      {{"play", "--duels", "-3"}, "'-3'"},
      {{"sweep", "--jobs", "100000"}, "--jobs"},
      {{"sweep", "--rounds", "2x"}, "'2x'"},
      {{"play", "--mode", "mr\n6"}, "'mr?6'"},
      {{"play", DeckOf(1)}, "two decks"},
      {{"play", "--cards", "no_such_data"}, "no_such_data"},
      {{"play", "--cards", ""}, "--cards takes a file or folder, not an empty path"},
      {{"sweep", "--cards", Write("bad.tsv", "nonsense\n")}, "bad.tsv:1"},
      // A card's alias bears its own name, not that of a third card, nor back the card's.
      {{"play", "--cards",
        Write("chain.tsv", kHeader + "5\t6" + kEffectMonster.substr(2) + "6\t7" +
                               kEffectMonster.substr(2) + "7" + kEffectMonster)},
       "chain.tsv:2: alias 6 is the passcode of a card whose alias is 7"},
      {{"sweep", "--cards",
        Write("loop.tsv",
              kHeader + "6\t5" + kEffectMonster.substr(2) + "5\t6" + kEffectMonster.substr(2))},
       "loop.tsv:3: alias 6 is the passcode of a card whose alias is this card's own passcode"},
      {with_deck(""), "a deck file's path is empty"},
      {with_deck(Write("empty", "# nothing\n")), "empty"},
      {with_deck(Write("words", "1\n1 2\n")), "words:2: '1 2'"},
      {with_deck(Write("unknown", "1\n\n77\n")), "unknown:3: unknown passcode 77"},
      // One rule for a passcode, as the data files have it: nine digits at most.
      {with_deck(Write("zeros", "000000001\n0000000001\n")), "zeros:2: '0000000001'"},
      {{"sweep", "0000000001", "--cards", cards_}, "'0000000001' is not a passcode"},
      // Nine digits, but no passcode is 0.
      {{"sweep", "000000000", "--cards", cards_}, "'000000000' is not a passcode: it is zero"},
      {with_deck(Write("nought", "1\n0\n")), "nought:2: '0' is not a passcode: it is zero"},
      // A deck file that cannot be read, and why, or that is larger than a deck file may be.
      {with_deck("no_such_deck"), "no_such_deck: cannot read this deck file: No such file"},
      {with_deck(folder_), folder_.string() + ": cannot read this deck file: it is a folder"},
      {with_deck(fifo), fifo + ": cannot read this deck file: not a regular file"},
      {with_deck("/proc/self/mem"), "/proc/self/mem: cannot read this deck file: Input/output"},
      {with_deck(Write("long", "1\n" + std::string(1 << 20, '#'))),
       "long: larger than 1048576 bytes"},
      {with_deck(Write("wide", "1\n#" + std::string(1 << 16, ' ') + "\n1\n")),
       "wide:2: a line longer than 65536 bytes"},
      {with_deck(Write("many",
                       [] {
                         std::string copies;
                         // One card a line and one card too many, so the line named in the error,
                         // 501, is that of the first surplus card.
                         for (int copy = 0; copy < 501; ++copy) copies += "1\n";
                         return copies;
                       }())),
       "many:501: more than 500 cards"},
      {{"sweep", "77", "--cards", cards_}, "unknown passcode 77"},
      {{"sweep", "5", "--cards", cards_}, "5 has no script"},
      {{"sweep", "herd", "--cards", cards_}, "'herd'"},
      {{"sweep", "--cards", Write("unscripted.tsv", kHeader + "5" + kEffectMonster)},
       "nothing to sweep"},
      // Before "--", a word that begins with '-' is an option; after it, none is.
      {{"sweep", "-lead", "--cards", cards_}, "unknown option '-lead' for sweep"},
      {{"play", DeckOf(1), "-lead"}, "unknown option '-lead' for play"},
      {{"sweep", "--cards", cards_, "--", "--rounds", "1"},
       "no family with scripts is called '--rounds'"},
      {{"sweep", "--cards", cards_, "--", "-h"}, "no family with scripts is called '-h'"},
      {{"play", DeckOf(1), "--", DeckOf(5), "--quiet"}, "two decks or none, not 3"},
      {{"sweep", "--rounds", "--", "1"}, "--rounds needs a value"},
      {{"play", "--cards", "--"}, "--cards needs a value"},
  };
  // Whoever may read every file cannot be refused one.
  if (geteuid() != 0) {
    const std::string locked = Write("locked", "1\n");
    chmod(locked.c_str(), 0);
    cases.push_back({with_deck(locked), "locked: cannot read this deck file: Permission denied"});
  }
  for (const auto& [words, named] : cases) {
    const Outcome outcome = Run(words);
    SCOPED_TRACE(named);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(Holds(outcome.err, named)) << outcome.err;
    // The first newline is the last character, so the message is one complete line. An empty text
    // would pass this check too, as both sides would be npos, but the check above refuses it.
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1);
  }
}

// A deck file may begin with a byte order mark, as a data file may, and a passcode may have
// leading zeros up to its nine digits in either and on the command line.
TEST_F(CommandLine, DecksDataAndOperandsReadPasscodesAlike) {
  const std::string cards = Write(
      "zeros.tsv", "\xef\xbb\xbf" + kHeader + "000000001" + kEffectMonster + "5" + kEffectMonster);
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows; in one literal the zeros would become part of the last escape.
  const std::string deck = Write("marked",
                                 "\xef\xbb\xbf"
                                 "000000001\n5\n");
  const Outcome play = Run({"play", deck, deck, "--cards", cards, "--quiet"});
  EXPECT_EQ(play.status, 0) << play.err;
  EXPECT_TRUE(Holds(play.out, "play: 1 duels")) << play.out;
  // Card 5 is in the data too, but the span leaves it without a script, so the sweep counts one
  // card. The nine-digit operand must match both the row and the script entry, whose passcode is
  // plain 1.
  const Outcome sweep =
      Run({"sweep", "000000001", "--cards", cards, "--rounds", "1"}, std::span(kScripts, 1));
  EXPECT_EQ(sweep.status, 0) << sweep.err;
  EXPECT_TRUE(Holds(sweep.out, "sweep: 1 cards")) << sweep.out;
}

TEST_F(CommandLine, HelpAndTheSampleDuelSucceed) {
  // A request for help wins wherever an option may stand: before the command, after it or behind
  // other options. In the place of an option's value it is a missing value instead, as in "--cards
  // --help" above.
  for (const Words& words : {Words{"--help"}, Words{"-h", "play"}, Words{"sweep", "--help"},
                             Words{"play", "--quiet", "--seed", "3", "-h"}}) {
    const Outcome help = Run(words);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Holds(help.out, "Exit status")) << words[0];
    // The bounds of a deck, as ReadDeck holds to them.
    EXPECT_TRUE(
        Holds(help.out, "a deck holds 500 cards at most, its file 1 MiB, and a line 64 KiB"))
        << help.out;
    EXPECT_TRUE(Holds(help.out, "after -- is a DECK, PASSCODE or FAMILY")) << help.out;
  }

  const Outcome sample = Run({"play"}, BundledScripts());
  EXPECT_EQ(sample.status, 0) << sample.out << sample.err;
  for (const char* part : {"\nturn 2: P2\n", "Main Phase 1", " wins: ", "\nplay: 1 duels, "}) {
    EXPECT_TRUE(Holds(sample.out, part)) << part;
  }
  // The same text must be absent here and present in the goat run below, so the two checks
  // together show that --mode reaches the duel.
  EXPECT_FALSE(Holds(sample.out, "5047"));
  // A deck card without a script draws a warning on err, so err has to be empty only when no
  // script was left out.
  if (ScriptsLeftOut().empty()) {
    EXPECT_EQ(sample.err, "");
  }

  const Outcome goat = Run({"play", "--mode", "goat"}, BundledScripts());
  EXPECT_EQ(goat.status, 0) << goat.out << goat.err;
  EXPECT_TRUE(Holds(goat.out, "5047")) << goat.out;
}

// Decks and families whose names begin with '-' are given after "--", by either command, and a
// play's replay names such a deck so that it is no option either.
TEST_F(CommandLine, OperandsThatBeginWithADashFollowTheEndOfTheOptions) {
  const std::string lead =
      Write("-lead.tsv", kHeader + "1" + kEffectMonster + "2" + kEffectMonster);
  // A relative path is the only one that can begin with '-'.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
  // The working folder belongs to the whole process. The destructor puts it back even when an
  // ASSERT leaves the test early, and does so before the fixture removes the folder.
  struct Back {
    std::filesystem::path folder;
    ~Back() { std::filesystem::current_path(folder); }
  } back{before};
  std::string ones, twos;
  for (int copy = 0; copy < 20; ++copy) ones += "1\n", twos += "2\n";
  Write("-ones", ones);
  Write("-twos", twos);

  // Only the first "--" ends the options. A later one is an operand like any other, so sweep looks
  // for a family called "--" and play tries to read a deck file of that name.
  const std::tuple<Words, int, std::string> cases[] = {
      {{"sweep", "--cards", lead, "--rounds", "1", "--", "-lead"},
       0,
       "unresolved: 1 (-lead) effect 3"},
      {{"sweep", "--", "--cards", lead}, 2, "no family with scripts is called '--cards'"},
      {{"sweep", "--cards", lead, "--", "-lead", "--", "1"}, 2, "called '--'"},
      {{"sweep", "-h", "--", "-lead"}, 0, "Exit status"},
      {{"play", "--quiet", "--cards", lead, "--", "-ones", "-ones"}, 0, "play: 1 duels"},
      {{"play", "--cards", lead, "--quiet", "--", "-ones", "--"}, 2, "--: cannot read this deck"},
  };
  for (const auto& [words, status, said] : cases) {
    SCOPED_TRACE(said);
    const Outcome outcome = Run(words, std::span(kScripts, 1));
    EXPECT_EQ(outcome.status, status);
    EXPECT_TRUE(Holds(outcome.out + outcome.err, said)) << outcome.out << outcome.err;
  }

  const Outcome faulted =
      Run({"play", "--quiet", "--duels", "3", "--cards", lead, "--", "-twos", "-ones"},
          std::span(kScripts, 2));
  EXPECT_EQ(faulted.status, 1) << faulted.err;
  // With "./" in front the decks no longer look like options, so the command needs no "--" and
  // --seed can still follow them.
  ASSERT_TRUE(Holds(faulted.out, "replay: duel play --cards " + lead + " ./-twos ./-ones --seed "))
      << faulted.out;
  // The replay must run while the working folder is still the test's own, since its deck paths are
  // relative.
  const Outcome replay = Run(ReplayIn(faulted.out), std::span(kScripts, 2));
  EXPECT_EQ(replay.status, 1) << replay.err;
  EXPECT_TRUE(Holds(replay.out, "an empty Card")) << replay.out;
}

TEST_F(CommandLine, PlayWarnsOnceOfEachDeckCardThatHasNoScript) {
  const std::string cards =
      Write("mixed.tsv",
            kHeader + "1" + kEffectMonster + "5" + kEffectMonster +
                "6\t-\tTYPE_MONSTER|TYPE_NORMAL\t-\t-\t-\t4\t1500\t900\t-\t-\n"
                "7\t-\tTYPE_TRAP\t-\t-\t-\t-\t-\t-\t-\t-\n"
                "8\t-\tTYPE_MONSTER|TYPE_NORMAL|TYPE_PENDULUM\t-\t-\t-\t4\t1500\t900\t3\t-\n");
  std::string first, second;
  // Ten copies of each card, and still one warning for each. Card 5 is in both decks but is
  // reported for the first alone. Card 1 has a script, and card 6, a Normal Monster, needs none;
  // card 8 is a Normal Monster too, but as a Pendulum it is reported.
  for (int copies = 0; copies < 10; ++copies) {
    first += "5\n6\n7\n";
    second += "1\n8\n5\n";
  }
  const std::string first_deck = Write("first", first), second_deck = Write("second", second);
  const Outcome outcome = Run({"play", first_deck, second_deck, "--cards", cards, "--quiet"});
  EXPECT_EQ(outcome.status, 0) << outcome.out;
  EXPECT_EQ(
      outcome.err,
      "duel: warning: " + first_deck + ": 5 has no script, so it plays without effects\n" +
          "duel: warning: " + first_deck + ": 7 has no script, so it plays without effects\n" +
          "duel: warning: " + second_deck + ": 8 has no script, so it plays without effects\n");
}

TEST_F(CommandLine, TheSweepListsWhatNeverResolved) {
  const Outcome outcome = Run({"sweep", "1", "--cards", cards_}, std::span(kScripts, 1));
  EXPECT_EQ(outcome.status, 0);
  // An effect that never resolved is listed but is no error, so the status stays 0. The total
  // counts all three effects of the card, and the two that resolved.
  EXPECT_EQ(outcome.out,
            "unresolved: 1 (shoal) effect 3: ignition in LOCATION_MZONE\n"
            "sweep: 1 cards, 3 activated effects, 2 resolved, 0 errors\n");
}

TEST_F(CommandLine, EachKindOfErrorIsReportedWithACommandThatReplaysIt) {
  const std::pair<Passcode, std::string> cases[] = {
      {2, "an empty Card"}, {3, "without end"}, {4, "broken invariant"}};
  for (const auto& [code, what] : cases) {
    // A table of one entry, so the faulty card is the only one with a script and no other script
    // can cause the error. Code 3 takes the entry at index 2.
    const std::span script(kScripts + code - 1, 1);
    for (const Words& words :
         {Words{"play", DeckOf(code), DeckOf(5), "--duels", "3", "--quiet", "--cards", cards_},
          Words{"sweep", "shoal", "--seed", "9", "--cards", cards_}}) {
      SCOPED_TRACE(words[0] + ": " + what);
      const Outcome outcome = Run(words, script);
      EXPECT_EQ(outcome.status, 1);
      ASSERT_TRUE(Holds(outcome.out, what)) << outcome.out << outcome.err;
      const Outcome replay = Run(ReplayIn(outcome.out), script);
      EXPECT_EQ(replay.status, 1);
      EXPECT_TRUE(Holds(replay.out, what));
      // A replay must print the very command that started it, so that a fault can be replayed from
      // any of its reports.
      EXPECT_EQ(ReplayIn(replay.out), ReplayIn(outcome.out));
    }
  }
}

TEST_F(CommandLine, AnInterruptedRunReportsWhatItFoundAndTheSignal) {
  const std::string cards =
      Write("interrupting.tsv", kHeader + "5" + kEffectMonster + "6" + kEffectMonster);
  constexpr ScriptEntry kInterrupting[] = {{6, Interrupts}};
  const auto last_lines = [](const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Taking no more than size() lines keeps the start within the vector when there are fewer than
    // four. The parentheses matter: with braces this would be a vector of two iterators.
    return std::vector(lines.end() - std::min<std::size_t>(lines.size(), 4), lines.end());
  };
  const std::string replay =
      "  replay: duel play --cards " + cards + " " + DeckOf(6) + " " + DeckOf(5);
  for (const bool quiet : {true, false}) {
    Words words = {"play", DeckOf(6), DeckOf(5), "--duels", "1000", "--cards", cards};
    if (quiet) words.push_back("--quiet");
    const Outcome outcome = Run(words, kInterrupting);
    // The shell's convention for a program ended by a signal: with SIGINT as 2, the status is 130.
    EXPECT_EQ(outcome.status, 128 + SIGINT);
    const std::vector<std::string> lines = last_lines(outcome.out);
    ASSERT_EQ(lines.size(), 4u) << outcome.out;
    EXPECT_TRUE(lines[0].starts_with("error: ") && Holds(lines[0], "an empty Card")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with(replay + " --seed ")) << lines[1];
    // The seed, the last word of the replay, tells which duel faulted, as seeds count up from 1 by
    // default. That duel does not count as finished: with seed 3 the report says "after 2 of 1000
    // duels" and totals 2 duels, yet still includes its error.
    const std::string duels = lines[1].substr(lines[1].rfind(' ') + 1);
    const std::string finished = std::to_string(std::stoi(duels) - 1);
    EXPECT_EQ(lines[2], "interrupted by SIGINT after " + finished + " of 1000 duels");
    EXPECT_TRUE(lines[3].starts_with("play: " + finished + " duels, ")) << lines[3];
    EXPECT_TRUE(lines[3].ends_with(", 1 errors")) << lines[3];
  }

  const Outcome sweep = Run({"sweep", "--cards", cards, "--jobs", "2"}, kInterrupting);
  EXPECT_EQ(sweep.status, 128 + SIGINT);
  const std::vector<std::string> lines = last_lines(sweep.out);
  ASSERT_EQ(lines.size(), 4u) << sweep.out;
  EXPECT_TRUE(Holds(lines[0], "an empty Card")) << lines[0];
  EXPECT_TRUE(
      lines[1].starts_with("  replay: duel sweep --cards " + cards + " 6 --seed 1 --rounds "));
  // Card 5 has no script, so there is one card to sweep. It was cut short and so is not counted,
  // though its error is.
  EXPECT_EQ(lines[2], "interrupted by SIGINT after 0 of 1 cards");
  EXPECT_EQ(lines[3], "sweep: 0 cards, 0 activated effects, 0 resolved, 1 errors");
}

// However many threads sweep, and whichever of them meets it, memory that runs out ends the
// sweep with one line that says so.
TEST_F(CommandLine, MemoryThatRunsOutEndsTheSweepWithStatus2) {
  const std::string cards =
      Write("hungry.tsv", kHeader + "1" + kEffectMonster + "7" + kEffectMonster);
  // Card 1 is sound, so with several jobs another thread may be at work, or done, when card 7
  // throws.
  constexpr ScriptEntry kHungry[] = {{1, Sound}, {7, RunsOutOfMemory}};
  for (const char* jobs : {"1", "2", "8"}) {
    SCOPED_TRACE(jobs);
    const Outcome outcome = Run({"sweep", "--cards", cards, "--jobs", jobs}, kHungry);
    EXPECT_EQ(outcome.status, 2);
    // Card 1 alone would have a line about its unresolved effect, so an empty output means that no
    // partial report is printed.
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "duel: out of memory\n");
  }
}

TEST_F(CommandLine, PlayShowsItsProgressAndClearsItAtTheEnd) {
  const auto database = engine::CardDatabase::Load(cards_);
  std::ostringstream log, progress;
  const runner::PlayOptions options = {
      .decks = {runner::ReadDeck(DeckOf(1), database), runner::ReadDeck(DeckOf(5), database)},
      .duels = 3,
      .quiet = true,
      .progress = &progress};
  ScriptSet scripts = StandardScripts();
  scripts.cards = kScripts;
  EXPECT_EQ(runner::Play({database, scripts}, options, log).duels, 3);
  // The carriage return takes the cursor back to the start of the line, so each message overwrites
  // the one before. The sequence expected at the end erases what is left of the last one.
  EXPECT_TRUE(progress.str().starts_with("\rplaying: 1 of 3 duels")) << progress.str();
  EXPECT_TRUE(progress.str().ends_with("\r\033[K"));
}

// Takes so many bytes and refuses the rest, as a full disk would.
class FillsUp : public std::streambuf {
 public:
  explicit FillsUp(std::size_t room) : room_(room) {}

 protected:
  // No buffer is ever set, so every character written comes through here and can be counted. A
  // call with eof carries no character and succeeds. Returning eof for a real one makes the
  // ostream set its badbit, which is how the runner can notice the failure.
  int_type overflow(int_type letter) override {
    if (traits_type::eq_int_type(letter, traits_type::eof())) return traits_type::not_eof(letter);
    if (taken_ == room_) return traits_type::eof();
    ++taken_;
    return letter;
  }

 private:
  std::size_t room_;
  std::size_t taken_ = 0;
};

TEST_F(CommandLine, OutputThatCannotBeWrittenIsAnErrorAndEndsThePlay) {
  // The room decides where writing fails: partway through the help, the log of a play or a sweep's
  // report. Room for nothing refuses the first byte, so even the short output of a quiet play
  // fails.
  const std::pair<Words, std::size_t> cases[] = {
      {{"--help"}, 10},
      {{"play", DeckOf(1), DeckOf(5), "--duels", "3", "--cards", cards_}, 100},
      {{"play", DeckOf(1), DeckOf(5), "--quiet", "--cards", cards_}, 0},
      {{"sweep", "1", "--cards", cards_}, 10},
  };
  ScriptSet scripts = StandardScripts();
  scripts.cards = kScripts;
  for (const auto& [words, room] : cases) {
    SCOPED_TRACE(words[0]);
    FillsUp full(room);
    std::ostream out(&full);
    std::ostringstream err;
    Words line = words;
    line.insert(line.begin(), "duel");
    EXPECT_EQ(runner::RunCommandLine(line, out, err, scripts), 2);
    // The message may follow other lines: the plays use card 5, which has no script, and its
    // warning reaches err first. Otherwise it must be all that err holds.
    EXPECT_TRUE(err.str().ends_with("\nduel: cannot write the output: the stream failed\n") ||
                err.str() == "duel: cannot write the output: the stream failed\n")
        << err.str();
  }

  const auto database = engine::CardDatabase::Load(cards_);
  FillsUp full(100);
  std::ostream out(&full);
  const runner::PlayOptions options = {
      .decks = {runner::ReadDeck(DeckOf(1), database), runner::ReadDeck(DeckOf(5), database)},
      .duels = 1000};
  // The log of the first duel overruns the 100 bytes, and the play must stop after that duel
  // instead of going on through the thousand.
  EXPECT_EQ(runner::Play({database, scripts}, options, out).duels, 1);
}

TEST_F(CommandLine, NamesOfFilesReachTheUserMasked) {
  // As a file name this is legal, but printed raw it would clear the user's terminal. Messages
  // must show its escape character as '?' and leave the rest, "[2J", as it is.
  const std::string escape = "\033[2J";
  const std::filesystem::path strange = folder_ / escape;
  const std::string shown = folder_.string() + "/?[2J";
  std::filesystem::create_directories(strange);
  std::filesystem::create_directories(strange / "empty");
  std::filesystem::create_directories(strange / "bad");
  std::filesystem::create_directories(strange / "odd" / (escape + ".tsv"));
  mkfifo((strange / (escape + ".tsv")).c_str(), 0600);
  Write(escape + "/bad/" + escape + ".tsv", "nonsense\n");
  // Folders whose one data file cannot be opened, each for a reason of its own.
  for (const char* folder : {"dangling", "looped", "locked"}) {
    std::filesystem::create_directories(strange / folder);
  }
  std::filesystem::create_symlink(strange / "nowhere", strange / "dangling" / (escape + ".tsv"));
  // The link's target is relative and so is looked up in the link's own folder, where it names the
  // link itself. Opening it fails with too many levels of links.
  std::filesystem::create_symlink(escape + ".tsv", strange / "looped" / (escape + ".tsv"));
  chmod(Write(escape + "/locked/" + escape + ".tsv", kHeader).c_str(), 0);
  Write(escape + "/shoal" + escape + ".tsv",
        kHeader + "1" + kEffectMonster + "2" + kEffectMonster + "5" + kEffectMonster);
  const std::string bad_deck = Write(escape + "/deck", "1\nnonsense\n");
  const std::string empty_deck = Write(escape + "/nothing", "# none\n");
  const std::string cards = strange / ("shoal" + escape + ".tsv");
  // Of the control characters, only the line's end and the tabs of the data's header line.
  const auto bare = [](const std::string& text) {
    return std::ranges::none_of(text, [](char c) { return c < ' ' && c != '\n' && c != '\t'; });
  };

  // The name with 300 more letters is longer than common file systems allow, so looking it up
  // fails in yet another way. Just its beginning is checked, as the masking is what matters.
  std::vector<std::pair<Words, std::string>> faults = {
      {{"play", "--cards", strange / "bad"}, shown + "/bad/?[2J.tsv:1: "},
      {{"play", "--cards", strange / "empty"}, shown + "/empty: holds no .tsv file"},
      {{"play", "--cards", strange / "none.tsv"},
       shown + "/none.tsv: cannot be read: No such file or directory"},
      {{"sweep", "--cards", strange / "dangling"},
       shown + "/dangling/?[2J.tsv: cannot be read: No such file or directory"},
      {{"play", "--cards", strange / "looped"},
       shown + "/looped/?[2J.tsv: cannot be read: Too many levels of symbolic links"},
      {{"play", "--cards", strange / "odd"}, shown + "/odd/?[2J.tsv: not a regular file"},
      {{"play", "--cards", strange / (escape + ".tsv")}, shown + "/?[2J.tsv: not a regular file"},
      {{"play", "--cards", strange / (escape + std::string(300, 'x'))}, shown + "/?[2Jxxx"},
      {{"play", "--cards", cards, bad_deck, DeckOf(1)}, shown + "/deck:2: 'nonsense'"},
      {{"play", "--cards", cards, empty_deck, DeckOf(1)}, shown + "/nothing: the deck holds"},
      {{"play", "--cards", cards, strange, DeckOf(1)}, shown + ": cannot read this deck file"},
  };
  // Whoever may read every file cannot be refused one.
  if (geteuid() != 0) {
    faults.push_back({{"play", "--cards", strange / "locked"},
                      shown + "/locked/?[2J.tsv: cannot be read: Permission denied"});
  }
  for (const auto& [words, named] : faults) {
    SCOPED_TRACE(named);
    const Outcome outcome = Run(words);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(Holds(outcome.err, named)) << outcome.err;
    EXPECT_TRUE(bare(outcome.err));
  }

  const std::string unscripted_deck = Write(escape + "/fives", "5\n5\n5\n5\n5\n5\n");
  const Outcome warned = Run({"play", unscripted_deck, DeckOf(1), "--cards", cards, "--quiet"});
  EXPECT_EQ(warned.status, 0) << warned.err;
  EXPECT_EQ(warned.err,
            "duel: warning: " + shown + "/fives: 5 has no script, so it plays without effects\n");

  const Outcome swept = Run({"sweep", "1", "--cards", cards}, std::span(kScripts, 1));
  EXPECT_TRUE(Holds(swept.out, "unresolved: 1 (shoal?[2J) effect 3")) << swept.out;
  EXPECT_TRUE(bare(swept.out));

  // A replay names the files exactly, in the shell's escapes.
  std::string twos;
  for (int copy = 0; copy < 20; ++copy) twos += "2\n";
  const std::string faulty_deck = Write(escape + "/twos", twos);
  const Outcome faulted =
      Run({"play", faulty_deck, DeckOf(5), "--cards", cards, "--duels", "3", "--quiet"},
          std::span(kScripts + 1, 1));
  EXPECT_EQ(faulted.status, 1);
  // Messages are masked, but a replay has to work when pasted. The shell's $'...' form spells the
  // escape character as \033, so the path stays exact while the output still holds no raw control
  // character.
  const std::string exact = "$'" + folder_.string() + "/\\033[2J";
  EXPECT_TRUE(Holds(faulted.out, "replay: duel play --cards " + exact + "/shoal\\033[2J.tsv' " +
                                     exact + "/twos' "))
      << faulted.out;
  EXPECT_TRUE(bare(faulted.out));
}

TEST_F(CommandLine, TheSweepsOutputDoesNotDependOnTheJobs) {
  const auto sweep = [&](const char* jobs) {
    return Run({"sweep", "--rounds", "10", "--jobs", jobs, "--cards", cards_}).out;
  };
  // The default scripts include the three that fault, so the sweep has errors as well as
  // unresolved effects to report. Three threads may finish their cards in any order, yet the text
  // must match that of a single one.
  EXPECT_EQ(sweep("1"), sweep("3"));
}

}  // namespace
