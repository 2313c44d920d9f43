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
std::optional<Passcode> ParsePasscode(std::string_view text);

struct Mode {
  std::string_view name;
  engine::Rules rules;
};
std::span<const Mode> Modes();
const Mode& ModeNamed(std::string_view name);

using Deck = std::vector<Passcode>;  // the Extra Deck's cards among the others
Deck ReadDeck(const std::filesystem::path& file, const engine::CardDatabase& database);

}  // namespace runner
