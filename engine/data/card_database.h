#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine_only.h"
#include "printed_data.h"

namespace engine {

// A data file that cannot be read or is malformed. The text is "file:line: message".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text with each byte that is not printable ASCII shown as '?', as data and the names of files
// may hold anything, a terminal's escapes among it.
std::string Printable(std::string_view text);

// A passcode, wherever a file or a command line gives one: one to nine decimal digits, leading
// zeros among them, and not 0. Nothing otherwise.
std::optional<Passcode> ParsePasscode(std::string_view text);

// The UTF-8 byte order mark, which any text file that the programs read may begin with.
inline constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The most bytes that a data file may hold, and a line of it without its line feed.
inline constexpr std::size_t kMostDataFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMostDataLineBytes = std::size_t{64} << 10;

// A card of the data that a program is built with (`BuiltInCards`): its setcodes are `count` of
// the data's setcodes from `first`, and its family is one of the data's families.
struct BuiltInCard {
  Passcode code;
  Passcode alias;
  CardType type;
  std::uint32_t first_setcode;
  std::uint32_t setcode_count;
  Attribute attribute;
  Race race;
  int level;
  int attack;
  int defense;
  int lscale;
  int rscale;
  LinkMarker markers;
  std::uint32_t family;
};

// Printed data as a program holds it from its build, the cards in passcode order.
struct BuiltInData {
  std::span<const BuiltInCard> cards;
  std::span<const Archetype> setcodes;
  std::span<const std::string_view> families;
};

// The printed data of every card, in the format that data/cards/README.md describes.
class CardDatabase {
 public:
  // Reads one file, or every .tsv file of a folder. Throws DataError at the first fault, running
  // out of memory included. A .tsv entry of the folder that is not a regular file is one, but for
  // a folder that holds only what a configure refused in it leaves (a CMakeCache.txt that begins
  // as CMake's, a CMakeFiles/ folder), which is passed over.
  static CardDatabase Load(const std::filesystem::path& file_or_folder);
  // The data that `WriteBuiltIn` wrote, as it was read.
  static CardDatabase FromBuiltIn(const BuiltInData& data);

  // C++ source that defines `BuiltInCardData()`, which gives this data back.
  void WriteBuiltIn(std::ostream& out) const;

  // Null for an unknown passcode.
  const PrintedData* Find(Passcode code) const;
  // The stem of the file that holds the card; empty for an unknown passcode.
  std::string_view FamilyOf(Passcode code) const;
  // Ascending by passcode.
  const std::vector<PrintedData>& All() const { return cards_; }

  // The names that the cards which pass the test bear (a card's alias, or else its passcode), each
  // once and ascending. They are worked out once for each key, which is all that the test may
  // depend on, and kept while the data lives, so that asking again looks at no row. Safe to call
  // from many threads at once.
  using Names = std::shared_ptr<const std::vector<Passcode>>;
  Names NamesPassing(const std::vector<std::int64_t>& key,
                     const std::function<bool(const PrintedData&)>& test) const;
  // How many rows NamesPassing has tested so far.
  std::int64_t RowsTested() const { return names_->rows_tested.load(std::memory_order_relaxed); }

 private:
  struct NamesByKey {
    std::mutex lock;
    std::map<std::vector<std::int64_t>, Names> names;
    std::atomic<std::int64_t> rows_tested = 0;
  };

  // Load, which names in `reading` the file that it is reading.
  static CardDatabase LoadWithin(const std::filesystem::path& file_or_folder, std::string& reading);

  std::vector<PrintedData> cards_;
  std::vector<std::string> families_;
  std::vector<std::size_t> family_of_card_;  // for each of cards_, an index into families_
  std::unique_ptr<NamesByKey> names_ = std::make_unique<NamesByKey>();
};

// The printed data of data/cards as the program was built (made by the build).
const BuiltInData& BuiltInCardData();

}  // namespace engine
