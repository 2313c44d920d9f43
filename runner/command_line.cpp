/*
 * Turns the program's words into one run of play or sweep and an exit status. RunCommandLine tests
 * the output, then RunCommand picks the command, whose function reads its Arguments, loads the
 * card data and passes a filled options struct to Play or Sweep. Faults in the input travel as
 * exceptions to RunCommand, which prints one line and answers 2. Totals that come back become the
 * status through Status, unless the output itself turns out to have failed.
 */
#include "command_line.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <new>
#include <set>
#include <thread>

#include "data_dir.h"
#include "interruption.h"
#include "output.h"
#include "play.h"
#include "sweep/sweep.h"

namespace runner {
namespace {

// The limits and defaults are written out by hand here. A change to kLargestDeck,
// kMostDeckFileBytes, kMostDeckLineBytes, the modes, or a default in RunPlay or RunSweep needs its
// words changed too.
constexpr char kHelp[] = R"(Usage:
  duel play [DECK DECK] [--seed N] [--duels N] [--mode MODE] [--cards PATH] [--quiet]
  duel sweep [PASSCODE|FAMILY ...] [--seed N] [--rounds N] [--jobs N] [--cards PATH]
  duel --help, duel -h

play   Plays whole duels between two players who choose at random, and prints their log.
       A DECK is a file of passcodes, one a line; # begins a comment. A passcode has one to nine
       digits; a deck holds 500 cards at most, its file 1 MiB, and a line 64 KiB. Extra Deck
       cards are known by their type. A deck card without a script plays without effects, and is
       warned of unless it is a Normal Monster, not a Pendulum one. Without decks, two sample
       decks play, or in goat mode the GOAT sample deck against itself. The last line counts the
       duels, the decisions (questions with two answers or more) and the errors. On a terminal,
       unless the log goes there too, it shows its progress on the standard error.
         --duels N     how many duels; each takes the next seed (default 1)
         --mode MODE   mr1, mr2, mr3, mr4, mr5, speed, rush or goat (default mr5)
         --quiet       print only the errors and the last line

sweep  Plays short duels from boards generated around each card that has a script, or around the
       cards and families named, and lists the activated effects that never resolved. A sweep of
       one card also prints the log of its last duel with an error. On a terminal, it shows its
       progress on the standard error.
         --rounds N    the most duels for one card; after the first few, a card gets more only
                       while it has unresolved effects (default 400)
         --jobs N      how many threads (default: one for each core)

Both:    --seed N      the same seed gives the same output (default 1)
         --cards PATH  a file or folder of printed card data, in place of the bundled data
         --help, -h    this text
An option is given once at most, and an option's value cannot be an option or --. Every word
after -- is a DECK, PASSCODE or FAMILY, even one that begins with -: duel sweep -- -lead.

An error is a ScriptError, a broken invariant or a duel that runs on without end. Each comes with
the command that replays it.
On SIGHUP, SIGINT or SIGTERM, either command stops at the next step of its duel and prints what it
found so far: its errors and its last line, which counts only the duels or cards that were
finished. A second signal ends it at once, even while it waits to write. (The same signal again
from the same process within a second, as `timeout` sends, counts as the first.)
Exit status: 0 with no errors, 1 with errors, 2 for bad usage or input, for output that could not
be written, for memory that ran out or a thread that could not be started, and 128 and the
signal's number after a signal: 129 after SIGHUP, 130 after SIGINT and 143 after SIGTERM.
)";

bool IsHelp(std::string_view word) { return word == "--help" || word == "-h"; }

// The word that ends the options: every word after it is an operand.
constexpr std::string_view kEndOfOptions = "--";

// One command's operands and options. Each option is given once, and an option's value is no
// option, nor the end of the options.
class Arguments {
 public:
  // Reads from the third word on, after the program's name and the command, so there must be at
  // least two words; RunCommand sees to that. The two lists are needed only while this runs, as
  // the options are stored as strings.
  Arguments(const std::vector<std::string>& words, std::vector<std::string_view> valued,
            std::vector<std::string_view> switches) {
    // Knows only the options of this command. For sweep, "--cards --quiet" therefore takes --quiet
    // as the path, while "--cards --seed" is refused as lacking a value.
    const auto is_option = [&](const std::string& word) {
      return IsHelp(word) || word == kEndOfOptions || std::ranges::count(valued, word) ||
             std::ranges::count(switches, word);
    };
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
      if (*word == kEndOfOptions) {
        operands.insert(operands.end(), word + 1, words.end());
        return;
      }
      // Words before the help option have been checked by now, so an unknown option ahead of it
      // still throws; words after it are not looked at.
      if (IsHelp(*word)) {
        help = true;
        return;
      }
      // An empty word counts as an operand, and a lone "-" goes on to be refused as an unknown
      // option.
      if (!word->starts_with('-')) {
        operands.push_back(*word);
        continue;
      }
      const bool is_switch = std::ranges::count(switches, *word);
      if (!is_switch && !std::ranges::count(valued, *word)) {
        throw InputError("unknown option " + Quoted(*word) + " for " + words[1]);
      }
      if (Has(*word)) throw InputError(*word + " is given twice");
      if (is_switch) {
        // Creates an entry with empty text. Its presence is all that a switch means, and is what
        // Has looks for, also when the switch is given twice.
        options_[*word];
      } else if (word + 1 == words.end() || is_option(word[1])) {
        throw InputError(*word + " needs a value");
      } else {
        // Here word[1] is the next word, not a letter, and the test for the end above has made
        // sure that it exists. The extra step keeps the loop from reading the value again as an
        // operand.
        options_[*word] = word[1];
        ++word;
      }
    }
  }

  bool Has(const std::string& option) const { return options_.contains(option); }

  std::string Text(const std::string& option, std::string otherwise) const {
    return Has(option) ? options_.at(option) : otherwise;
  }

  // The bounds pass through ParseNumber as unsigned 64-bit numbers, so neither may be negative; as
  // max is a T, a number within them fits the cast. With bounds 1 and 256, "--jobs 300" throws
  // "--jobs takes a number from 1 to 256, not '300'". The default is returned as it is, without a
  // look at the bounds.
  template <class T>
  T Count(const std::string& option, T min, T max, T otherwise) const {
    if (!Has(option)) return otherwise;
    if (auto number = ParseNumber(options_.at(option), min, max)) return static_cast<T>(*number);
    throw InputError(option + " takes a number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not " + Quoted(options_.at(option)));
  }

  // The type is spelled out because 0, UINT64_MAX and 1 have different types, from which T could
  // not be deduced.
  std::uint64_t Seed() const { return Count<std::uint64_t>("--seed", 0, UINT64_MAX, 1); }

  std::vector<std::string> operands;
  bool help = false;  // --help or -h was given: nothing else counts

 private:
  std::map<std::string, std::string> options_;
};

// The word as the shell reads it back. A byte that a terminal could take for part of an escape,
// or that is not ASCII, is written as an octal escape within $'...'.
std::string ShellWord(const std::string& word) {
  // Takes the letter as unsigned because std::isalnum is undefined for a negative char, which a
  // byte above 127 may be.
  const auto is_plain = [](unsigned char letter) {
    return std::isalnum(letter) || std::string_view("/._-+").find(letter) != std::string::npos;
  };
  // The test of all letters holds for an empty word too, so emptiness is asked first. An empty
  // word is then written as '' below instead of vanishing from the command.
  if (!word.empty() && std::ranges::all_of(word, is_plain)) return word;
  const auto is_printable = [](unsigned char letter) { return letter >= ' ' && letter <= '~'; };
  if (std::ranges::all_of(word, is_printable)) {
    std::string quoted = "'";
    // Nothing can be escaped within single quotes, so a quote closes them, stands escaped on its
    // own and opens them again: it's becomes 'it'\''s'.
    for (char letter : word) quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
    return quoted + "'";
  }
  std::string quoted = "$'";
  for (const unsigned char letter : word) {
    if (letter == '\'' || letter == '\\') {
      quoted += {'\\', static_cast<char>(letter)};
    } else if (is_printable(letter)) {
      quoted += static_cast<char>(letter);
    } else {
      // Writes all three octal digits, so that a digit which follows in the word is not taken into
      // the escape. A line feed, 10, becomes \012, and byte 195 becomes \303.
      quoted += {'\\', static_cast<char>('0' + (letter >> 6)),
                 static_cast<char>('0' + (letter >> 3 & 7)), static_cast<char>('0' + (letter & 7))};
    }
  }
  return quoted + "'";
}

// The words with which every replay of this command begins.
std::string ReplayStem(const std::vector<std::string>& words, const Arguments& arguments) {
  // The command goes in without quoting, as it can only be play or sweep by the time this is
  // called. Sweep does not accept --mode, so its stem never has one.
  std::string stem = ShellWord(words[0]) + " " + words[1];
  for (const std::string option : {"--cards", "--mode"}) {
    if (arguments.Has(option)) stem += " " + option + " " + ShellWord(arguments.Text(option, ""));
  }
  return stem;
}

std::filesystem::path Bundled(const char* name) {
  return std::filesystem::path(BundledDataDir()) / name;
}

// The printed data given, or that of data/cards as the program was built.
engine::CardDatabase LoadCards(const Arguments& arguments) {
  if (!arguments.Has("--cards"))
    return engine::CardDatabase::FromBuiltIn(engine::BuiltInCardData());
  const std::string path = arguments.Text("--cards", "");
  // An empty path that was given on purpose is refused, not treated as a missing option, which
  // would quietly use the built-in data.
  if (path.empty()) throw InputError("--cards takes a file or folder, not an empty path");
  return engine::CardDatabase::Load(path);
}

// Only a Normal Monster that is not a Pendulum Monster is whole without a script; any other card
// without one plays as a blank, which the user should know of.
void WarnOfCardsWithoutScripts(const std::vector<std::string>& files,
                               const std::array<Deck, 2>& decks,
                               const engine::CardDatabase& database, const ScriptSet& scripts,
                               std::ostream& err) {
  // Shared by both decks, so a card found in each is named once, under the first deck's file.
  std::set<Passcode> warned;
  for (std::size_t deck = 0; deck < decks.size(); ++deck) {
    for (Passcode code : decks[deck]) {
      // Find is not checked for null: ReadDeck has refused every passcode that the database lacks.
      // The decks must therefore have been read with this same database.
      const CardType type = database.Find(code)->type;
      if ((type & TYPE_NORMAL) && !(type & TYPE_PENDULUM)) continue;
      // The search needs scripts.cards in ascending order of code; ScriptsLeftOut below must be
      // sorted likewise.
      if (std::ranges::binary_search(scripts.cards, code, {}, &ScriptEntry::code)) continue;
      if (!warned.insert(code).second) continue;
      const bool left_out = std::ranges::binary_search(ScriptsLeftOut(), code);
      err << "duel: warning: " << engine::Printable(files[deck]) << ": " << code
          << (left_out ? " has no script in this build, which leaves out its family"
                       : " has no script")
          << ", so it plays without effects\n";
    }
  }
}

// The exit status of a run that has begun.
int Status(std::int64_t errors, int interruption) {
  // A signal outranks errors: after SIGINT, which is 2, the status is 130 whatever was found. The
  // number of errors is reduced to 1 because an exit status keeps only eight bits, in which 256
  // errors would read as 0.
  if (interruption) return 128 + interruption;
  return errors == 0 ? 0 : 1;
}

// Whether the stream is the standard error, and that is a terminal; the progress of a long run is
// shown there.
bool IsTerminal(const std::ostream& err) { return &err == &std::cerr && isatty(STDERR_FILENO); }

int Help(std::ostream& out) {
  out << kHelp;
  return 0;
}

int RunPlay(const std::vector<std::string>& words, const ScriptSet& scripts, std::ostream& out,
            std::ostream& err) {
  const Arguments arguments(words, {"--seed", "--duels", "--mode", "--cards"}, {"--quiet"});
  // Comes before any value is judged, so "play --mode x --help" prints the help and does not
  // complain of the mode.
  if (arguments.help) return Help(out);
  const Mode& mode = ModeNamed(arguments.Text("--mode", "mr5"));
  // The rules are copied out of the constant table of modes; the seed below is set on that copy.
  PlayOptions options = {.rules = mode.rules,
                         .duels = arguments.Count("--duels", 1, 100'000'000, 1),
                         .quiet = arguments.Has("--quiet"),
                         .replay = ReplayStem(words, arguments)};
  options.rules.seed = arguments.Seed();

  std::vector<std::string> files = arguments.operands;
  // The replay's options follow the decks, so a deck whose path begins with '-', which is relative,
  // is named from the current folder rather than after "--".
  for (const std::string& file : files) {
    options.replay += " " + ShellWord(file.starts_with('-') ? "./" + file : file);
  }
  // The sample decks are filled in after the replay has been built. A replay of a run without
  // decks thus names none, and finds the same samples again through its --mode.
  if (files.empty() && mode.name == "goat") {
    files = {Bundled("decks/goat.txt"), Bundled("decks/goat.txt")};
  } else if (files.empty()) {
    files = {Bundled("decks/blackwing.txt"), Bundled("decks/generic.txt")};
  }
  // Checked before the card data is loaded, so that a wrong number of decks is reported without
  // that work.
  if (files.size() != 2) {
    throw InputError("play takes two decks or none, not " + std::to_string(files.size()));
  }
  const engine::CardDatabase database = LoadCards(arguments);
  // The list is evaluated from left to right, so when both decks are faulty, the first one's fault
  // is reported.
  options.decks = {ReadDeck(files[0], database), ReadDeck(files[1], database)};
  WarnOfCardsWithoutScripts(files, options.decks, database, scripts, err);
  // The log would mix with the progress on one terminal.
  const bool log_on_terminal = !options.quiet && &out == &std::cout && isatty(STDOUT_FILENO);
  if (IsTerminal(err) && !log_on_terminal) options.progress = &err;
  const PlayTotals totals = Play({database, scripts}, options, out);
  return Status(totals.errors, totals.interruption);
}

int RunSweep(const std::vector<std::string>& words, const ScriptSet& scripts, std::ostream& out,
             std::ostream& err) {
  const Arguments arguments(words, {"--seed", "--rounds", "--jobs", "--cards"}, {});
  if (arguments.help) return Help(out);
  // hardware_concurrency answers 0 when the number is not known; at least one thread is needed.
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const SweepOptions options = {.wanted = arguments.operands,
                                .seed = arguments.Seed(),
                                .rounds = arguments.Count("--rounds", 1, 1'000'000, 400),
                                .jobs = arguments.Count("--jobs", 1, 256, cores),
                                .replay = ReplayStem(words, arguments),
                                .progress = IsTerminal(err) ? &err : nullptr};
  const engine::CardDatabase database = LoadCards(arguments);
  const SweepTotals totals = Sweep({database, scripts}, options, out);
  return Status(totals.errors, totals.interruption);
}

int RunCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
               const ScriptSet& scripts) {
  try {
    // Guards the uses of words[1] below and the start of the loop in Arguments.
    if (words.size() < 2) throw InputError("a command is needed: play or sweep (see --help)");
    if (IsHelp(words[1])) return Help(out);
    // Lives as long as the command runs. When an exception leaves the block, the watch is
    // destroyed first, so the message below is written with the earlier signal handling back in
    // place.
    const InterruptionWatch watch;
    if (words[1] == "play") return RunPlay(words, scripts, out, err);
    if (words[1] == "sweep") return RunSweep(words, scripts, out, err);
    throw InputError("unknown command " + Quoted(words[1]) + " (see --help)");
  } catch (const std::runtime_error& error) {  // an InputError, a DataError or a thread's failure
    err << "duel: " << error.what() << "\n";
    return 2;
  } catch (const std::bad_alloc&) {
    // A bad_alloc is no runtime_error and needs a handler of its own. The text is a constant, so
    // no string has to be built while memory is short.
    err << kOutOfMemory;
    return 2;
  }
}

}  // namespace

// A first flush shows whether the output works at all; if it fails, no command runs. The output is
// examined again after the run, and a fault found then replaces the run's status, even 1 or 130,
// with 2.
int RunCommandLine(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
                   const ScriptSet& scripts) {
  // Output that no one can read is not worth a run.
  const int status = out.flush() ? RunCommand(words, out, err, scripts) : 2;
  if (const std::string_view fault = OutputFault(out); !fault.empty()) {
    err << "duel: cannot write the output: " << fault << "\n";
    return 2;
  }
  return status;
}

}  // namespace runner
