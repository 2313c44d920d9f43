// What the user hands the program: numbers, modes and deck files.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include "card_database.h"
#include "game.h"

namespace runner {

// Bad usage or input. The text is one line that names the fault.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text in quotes, cut short and made printable.
std::string Quoted(std::string_view text);
// Nothing unless the whole text is a decimal number within the bounds.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t min,
                                         std::uint64_t max);
using engine::ParsePasscode;
// Why ParsePasscode refuses the text, as the end of a message: "'0x1' is not a passcode: one to
// nine digits".
std::string NotAPasscode(std::string_view text);

struct Mode {
  std::string_view name;
  engine::Rules rules;
};
std::span<const Mode> Modes();
const Mode& ModeNamed(std::string_view name);

// The most bytes that a deck file may hold, and a line of it without its line feed.
inline constexpr std::size_t kMostDeckFileBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMostDeckLineBytes = std::size_t{64} << 10;

using Deck = std::vector<Passcode>;  // the Extra Deck's cards among the others
// A file of passcodes, one a line, which may begin with a byte order mark; # begins a comment.
// Only a regular file is read; one that cannot be says why.
Deck ReadDeck(const std::filesystem::path& file, const engine::CardDatabase& database);

}  // namespace runner
