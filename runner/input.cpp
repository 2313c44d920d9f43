/*
 * Turns what the user typed or stored in a file into checked values, and throws an InputError
 * whose text names the fault when that fails. For a deck, DeckText first fetches the whole file
 * under a size limit; ReadDeck then cuts it into lines, strips each and looks its passcode up in
 * the card database. Checks run from the file down to the single card, and the first fault ends
 * the reading.
 */
#include "input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <new>
#include <system_error>

namespace runner {
namespace {

constexpr std::size_t kLongestQuote = 60;
constexpr std::size_t kLargestDeck = 500;

// Rules that a mode does not name keep their defaults. RunPlay refers to "mr5" and "goat" by name,
// so renaming either here needs a change there.
constexpr Mode kModes[] = {
    {"mr1", {.flags = DUEL_MODE_MR1}},
    {"mr2", {.flags = DUEL_MODE_MR2}},
    {"mr3", {.flags = DUEL_MODE_MR3}},
    {"mr4", {.flags = DUEL_MODE_MR4}},
    {"mr5", {.flags = DUEL_MODE_MR5}},
    {"speed", {.flags = DUEL_MODE_SPEED, .life_points = 4000, .opening_hand = 4}},
    {"rush", {.flags = DUEL_MODE_RUSH, .opening_hand = 4}},
    {"goat", {.flags = DUEL_MODE_GOAT}},
};

// Without a '#', find answers npos and the whole line is kept. The carriage return counts as space
// so that files with CRLF line ends work. "  123 # x" gives "123": first is 2, the last digit is
// at 4, and 4 + 1 - 2 is 3 letters.
std::string_view WithoutCommentAndSpace(std::string_view line) {
  line = line.substr(0, line.find('#'));
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == line.npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

}  // namespace

// The limit counts the bytes before Printable rewrites them: 60 are shown whole, and of 61 the
// first 60, followed by dots.
std::string Quoted(std::string_view text) {
  return "'" + engine::Printable(text.substr(0, kLongestQuote)) +
         (text.size() > kLongestQuote ? "...'" : "'");
}

// Zero gets a reason of its own, since "000" does have one to nine digits. Empty text does not
// count as zero.
std::string NotAPasscode(std::string_view text) {
  const bool is_zero = !text.empty() && text.find_first_not_of('0') == text.npos;
  return Quoted(text) + " is not a passcode: " + (is_zero ? "it is zero" : "one to nine digits");
}

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t min,
                                         std::uint64_t max) {
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  auto [stop, fault] = std::from_chars(text.data(), end, number);
  // from_chars accepts no leading space or sign here and reports empty text and overflow as
  // faults. Comparing stop with end refuses "12x", of which it would read only the 12.
  if (fault != std::errc() || stop != end || number < min || number > max) return std::nullopt;
  return number;
}

std::span<const Mode> Modes() { return kModes; }

const Mode& ModeNamed(std::string_view name) {
  for (const Mode& mode : kModes) {
    if (mode.name == name) return mode;
  }
  throw InputError("unknown mode " + Quoted(name));
}

namespace {

// The reason of a failed call, as a message ends with it.
std::string ErrorMessage(int error) {
  return std::error_code(error, std::system_category()).message();
}

// The whole of a deck file, read at once: only a regular file, since a pipe or a device could keep
// the program waiting for ever, and no more than one byte past the most that a deck file may hold.
// Its faults name it as shown, and why it cannot be read.
std::string DeckText(const std::filesystem::path& file, const std::string& shown) {
  const auto unreadable = [&](const std::string& reason) {
    return InputError(shown + ": cannot read this deck file: " + reason);
  };
  const auto check_kind = [&](const struct stat& status) {
    if (S_ISDIR(status.st_mode)) throw unreadable("it is a folder");
    if (!S_ISREG(status.st_mode)) throw unreadable("not a regular file");
  };
  // Looked at before it is opened, as opening a pipe waits for a writer; and after, for what was
  // opened.
  struct stat status = {};
  if (::stat(file.c_str(), &status) != 0) throw unreadable(ErrorMessage(errno));
  check_kind(status);
  // O_NONBLOCK keeps the call from waiting if the path has become a pipe since it was looked at.
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (in < 0) throw unreadable(ErrorMessage(errno));
  // Closes the file on each way out from here on, the throws included. It is made only once the
  // descriptor is known to be valid.
  const struct Closing {
    int descriptor;
    ~Closing() { ::close(descriptor); }
  } closing{in};
  if (::fstat(in, &status) != 0) throw unreadable(ErrorMessage(errno));
  check_kind(status);
  // The one byte too many tells a full file from an oversized one: a file of exactly the limit
  // leaves it unused, a larger one fills it and is refused without being read to its end.
  std::string text(kMostDeckFileBytes + 1, '\0');
  std::size_t used = 0;
  while (used < text.size()) {
    // A read may bring less than was asked for, so the loop goes on until 0 marks the end; one
    // that a signal interrupted is tried again.
    const ssize_t got = ::read(in, text.data() + used, text.size() - used);
    if (got == 0) break;
    if (got > 0) {
      used += static_cast<std::size_t>(got);
    } else if (errno != EINTR) {
      throw unreadable(ErrorMessage(errno));
    }
  }
  text.resize(used);
  if (text.size() > kMostDeckFileBytes) {
    throw InputError(shown + ": larger than " + std::to_string(kMostDeckFileBytes) +
                     " bytes, the most that a deck file may hold");
  }
  // Removed after the size was checked, so the mark counts towards the limit. Left in, it would
  // spoil a passcode on the first line.
  if (text.starts_with(engine::kByteOrderMark)) text.erase(0, engine::kByteOrderMark.size());
  return text;
}

}  // namespace

Deck ReadDeck(const std::filesystem::path& file, const engine::CardDatabase& database) {
  if (file.empty()) throw InputError("a deck file's path is empty");
  const std::string shown = engine::Printable(file.native());
  std::string text;
  try {
    text = DeckText(file, shown);
  } catch (const std::bad_alloc&) {
    throw InputError(shown + ": out of memory");
  }
  Deck deck;
  int number = 0;
  for (std::size_t begin = 0; begin < text.size();) {
    // A last line without a line feed ends at the end of the text. One with it leaves begin equal
    // to the size, so no empty line follows.
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    const std::string_view line = std::string_view(text).substr(begin, end - begin);
    begin = end + 1;
    ++number;
    const auto fault = [&](const std::string& message) {
      return InputError(shown + ":" + std::to_string(number) + ": " + message);
    };
    // Measures the raw line, so a long comment counts too.
    if (line.size() > kMostDeckLineBytes) {
      throw fault("a line longer than " + std::to_string(kMostDeckLineBytes) +
                  " bytes, the most that a line may hold");
    }
    const std::string_view entry = WithoutCommentAndSpace(line);
    if (entry.empty()) continue;
    const std::optional<Passcode> code = ParsePasscode(entry);
    if (!code) throw fault(NotAPasscode(entry));
    const PrintedData* card = database.Find(*code);
    if (!card) throw fault("unknown passcode " + std::to_string(*code));
    if (card->type & TYPE_TOKEN) throw fault(std::to_string(*code) + " is a token");
    // Asked before the card is added: the 500th still goes in, and the 501st throws with its line
    // number.
    if (deck.size() == kLargestDeck) {
      throw fault("more than " + std::to_string(kLargestDeck) + " cards");
    }
    deck.push_back(*code);
  }
  // Reached by an empty file as well as by one with nothing but comments and blank lines.
  if (deck.empty()) throw InputError(shown + ": the deck holds no cards");
  return deck;
}

}  // namespace runner
