#include "input.h"

#include <charconv>
#include <fstream>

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

std::optional<Passcode> ParsePasscode(std::string_view text) {
  auto number = ParseNumber(text, 1, 999'999'999);
  return number ? std::optional(static_cast<Passcode>(*number)) : std::nullopt;
}

std::span<const Mode> Modes() { return kModes; }

const Mode& ModeNamed(std::string_view name) {
  for (const Mode& mode : kModes) {
    if (mode.name == name) return mode;
  }
  throw InputError("unknown mode " + Quoted(name));
}

Deck ReadDeck(const std::filesystem::path& file, const engine::CardDatabase& database) {
  std::error_code ignored;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ignored)) in.open(file);
  const std::string shown = engine::Printable(file.native());
  if (!in.is_open()) throw InputError(shown + ": cannot read this deck file");

  Deck deck;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = WithoutCommentAndSpace(line);
    if (text.empty()) continue;
    const auto fault = [&](const std::string& message) {
      return InputError(shown + ":" + std::to_string(number) + ": " + message);
    };
    const std::optional<Passcode> code = ParsePasscode(text);
    if (!code) throw fault(Quoted(text) + " is not a passcode");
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
