#include "input.h"

#include <charconv>
#include <fstream>
#include <new>

namespace runner {
namespace {

constexpr std::size_t kLongestQuote = 60;
constexpr std::size_t kLargestDeck = 500;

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

std::string_view WithoutCommentAndSpace(std::string_view line) {
  line = line.substr(0, line.find('#'));
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == line.npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

}  // namespace

std::string Quoted(std::string_view text) {
  return "'" + engine::Printable(text.substr(0, kLongestQuote)) +
         (text.size() > kLongestQuote ? "...'" : "'");
}

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t min,
                                         std::uint64_t max) {
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  auto [stop, fault] = std::from_chars(text.data(), end, number);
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

// The whole of a deck file, read at once: only a regular file, since a pipe or a device could keep
// the program waiting for ever, and no more than one byte past the most that a deck file may hold.
// Its faults name it as shown.
std::string DeckText(const std::filesystem::path& file, const std::string& shown) {
  std::error_code ignored;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ignored)) in.open(file, std::ios::binary);
  if (!in.is_open()) throw InputError(shown + ": cannot read this deck file");
  std::string text(kMostDeckFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) throw InputError(shown + ": cannot read this deck file");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMostDeckFileBytes) {
    throw InputError(shown + ": larger than " + std::to_string(kMostDeckFileBytes) +
                     " bytes, the most that a deck file may hold");
  }
  if (text.starts_with(engine::kByteOrderMark)) text.erase(0, engine::kByteOrderMark.size());
  return text;
}

}  // namespace

Deck ReadDeck(const std::filesystem::path& file, const engine::CardDatabase& database) {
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
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    const std::string_view line = std::string_view(text).substr(begin, end - begin);
    begin = end + 1;
    ++number;
    const auto fault = [&](const std::string& message) {
      return InputError(shown + ":" + std::to_string(number) + ": " + message);
    };
    if (line.size() > kMostDeckLineBytes) {
      throw fault("a line longer than " + std::to_string(kMostDeckLineBytes) +
                  " bytes, the most that a line may hold");
    }
    const std::string_view entry = WithoutCommentAndSpace(line);
    if (entry.empty()) continue;
    const std::optional<Passcode> code = ParsePasscode(entry);
    if (!code) throw fault(Quoted(entry) + " is not a passcode: one to nine digits");
    const PrintedData* card = database.Find(*code);
    if (!card) throw fault("unknown passcode " + std::to_string(*code));
    if (card->type & TYPE_TOKEN) throw fault(std::to_string(*code) + " is a token");
    if (deck.size() == kLargestDeck) {
      throw fault("more than " + std::to_string(kLargestDeck) + " cards");
    }
    deck.push_back(*code);
  }
  if (deck.empty()) throw InputError(shown + ": the deck holds no cards");
  return deck;
}

}  // namespace runner
