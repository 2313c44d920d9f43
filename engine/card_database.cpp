/*
 * Loads the card data, one file or a folder of them, into a table held in passcode order. Lines
 * become rows through a chain of cell parsers, each of which throws Malformed without knowing
 * where it is; ReadFile adds the file and line and turns that into a DataError. Checks that need
 * all the data, for repeated passcodes and for aliases, wait until every file is read and the rows
 * are sorted. The lookups then rely on that order and on two lists that run in step, the cards and
 * the file each came from.
 */
#include "card_database.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <utility>

#include "constant_names.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader =
    "passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers";
// The order follows kHeader, since cells are picked by these values. kColumnCount must stay last:
// it is the number of cells a row must have, now 11.
enum Column {
  kPasscode,
  kAlias,
  kType,
  kSetcodes,
  kAttribute,
  kRace,
  kLevel,
  kAtk,
  kDef,
  kScales,
  kMarkers,
  kColumnCount
};
// Stands for nothing in a cell: 0 where a number is read, no members where a list is.
constexpr std::string_view kNone = "-";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
constexpr std::size_t kPasscodeDigits = 9;
constexpr int kMaxPasscode = 999'999'999;
// Levels, Ranks, Link Ratings and Pendulum Scales run from 0 to 13.
constexpr int kMaxLevel = 13;
// The highest ATK or DEF: the engine holds no statistic above it, whatever effects add.
constexpr int kMaxStat = 99'999'999;
constexpr std::size_t kLongestQuote = 60;

// What is wrong with a line. ReadFile adds the place.
struct Malformed {
  std::string message;
};

// A cell in quotes, cut short and made printable, since the data may hold anything.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char letter : text.substr(0, kLongestQuote)) {
    quoted += letter >= ' ' && letter <= '~' ? letter : '?';
  }
  return quoted + (text.size() > kLongestQuote ? "...\"" : "\"");
}

Malformed Bad(std::string_view what, std::string_view text) {
  return {"bad " + std::string(what) + " " + Quoted(text)};
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  parts.reserve(kColumnCount);
  // Empty parts are kept, so "a||b" gives three and an empty text gives one. The parts are views
  // into the text and must not outlive it.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

// The parts of a cell that are joined by "|".
std::vector<std::string_view> Members(std::string_view cell) {
  return cell == kNone ? std::vector<std::string_view>{} : Split(cell, '|');
}

// The whole text as a number from 0 to max.
std::optional<int> ToNumber(std::string_view text, unsigned max, int base = 10) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // The parse stops at the first character that is no digit of the base, so "12x" fails by ending
  // early. A sign or an empty text fails too.
  if (error != std::errc{} || stop != end || value > max) return std::nullopt;
  return value;
}

int ParseNumber(std::string_view cell, std::string_view what, int max) {
  if (cell == kNone) return 0;
  if (auto number = ToNumber(cell, max)) return *number;
  Malformed fault = Bad(what, cell);
  // A number that is merely too large gets the limit in its message: level 14 is answered with
  // "the most is 13".
  if (cell.find_first_not_of("0123456789") == cell.npos) {
    fault.message += ": the most is " + std::to_string(max);
  }
  throw fault;
}

Passcode ParsePasscode(std::string_view cell, std::string_view what) {
  Passcode code = ParseNumber(cell, what, kMaxPasscode);
  // The value alone does not show leading zeros: 0000000001 passes as 1 above, yet has ten digits
  // and is refused here.
  if (cell.size() > kPasscodeDigits)
    throw Malformed{Bad(what, cell).message + ": nine digits at most"};
  return code;
}

int ParseStat(std::string_view cell, std::string_view what) {
  return cell == "?" ? UNKNOWN_STAT : ParseNumber(cell, what, kMaxStat);
}

template <class Family>
Family ParseName(std::string_view name, std::string_view what) {
  if (auto value = ValueNamed<Family>(name)) return *value;
  throw Malformed{"unknown " + std::string(what) + " " + Quoted(name)};
}

template <class Family>
Family ParseBitSet(std::string_view cell, std::string_view what) {
  Family set{};
  for (std::string_view name : Members(cell)) set |= ParseName<Family>(name, what);
  return set;
}

Passcode ParseAlias(std::string_view cell) {
  // The prefix decides between a constant's name and digits. A cell of "-" takes the second way
  // and gives 0, which Load reads as no alias.
  bool named = cell.starts_with("CARD_") || cell.starts_with("TOKEN_");
  return named ? ParseName<Passcode>(cell, "alias") : ParsePasscode(cell, "alias");
}

Archetype ParseSetcode(std::string_view text) {
  if (!text.starts_with("0x")) return ParseName<Archetype>(text, "set code");
  // For example, 0x10a2 becomes 4258. Zero is refused below, as a card without set codes has "-"
  // in the cell.
  auto code = ToNumber(text.substr(2), 0xffff, 16);
  if (!code || *code == 0) throw Bad("set code", text);
  return static_cast<Archetype>(*code);
}

PrintedData ParseRow(std::string_view line) {
  auto cells = Split(line, '\t');
  // Must come before any cell is picked, as the indexing below does no bounds check.
  if (cells.size() != kColumnCount) {
    throw Malformed{"expected " + std::to_string(kColumnCount) + " tab-separated columns, found " +
                    std::to_string(cells.size())};
  }
  PrintedData card;
  card.code = ParsePasscode(cells[kPasscode], "passcode");
  if (card.code == 0) throw Bad("passcode", cells[kPasscode]);
  card.alias = ParseAlias(cells[kAlias]);
  card.type = ParseBitSet<CardType>(cells[kType], "type");
  if (card.type == TYPE_NONE) throw Bad("type", cells[kType]);
  for (std::string_view text : Members(cells[kSetcodes])) {
    card.setcodes.push_back(ParseSetcode(text));
  }
  card.attribute = ParseBitSet<Attribute>(cells[kAttribute], "attribute");
  card.race = ParseBitSet<Race>(cells[kRace], "race");
  card.level = ParseNumber(cells[kLevel], "level", kMaxLevel);
  card.attack = ParseStat(cells[kAtk], "atk");
  card.defense = ParseStat(cells[kDef], "def");
  // "4/8" gives 4 on the left and 8 on the right. A single number is both front and back, so "4"
  // sets both scales to 4.
  auto scales = Split(cells[kScales], '/');
  if (scales.size() > 2) throw Bad("scales", cells[kScales]);
  card.lscale = ParseNumber(scales.front(), "scale", kMaxLevel);
  card.rscale = ParseNumber(scales.back(), "scale", kMaxLevel);
  card.markers = ParseBitSet<LinkMarker>(cells[kMarkers], "marker");
  return card;
}

struct Row {
  PrintedData card;
  // Index into the sorted list of files, and so into families_ too.
  std::size_t file;
  int line;
};

std::string Place(const fs::path& file, int line) {
  return file.string() + ":" + std::to_string(line);
}

void ReadFile(const fs::path& path, std::size_t file, std::vector<Row>& rows) {
  std::ifstream in(path);
  bool has_header = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Must go before the tests below, or the first line would match neither the header nor a
    // leading "#".
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    // Text with Windows line ends keeps a carriage return here, which would spoil the header
    // comparison and the last cell.
    if (line.ends_with('\r')) line.pop_back();
    // Skipped lines have already been counted, so the numbers in messages match the file.
    if (line.starts_with('#') || line.find_first_not_of(" \t") == line.npos) continue;
    try {
      if (has_header) {
        rows.push_back({ParseRow(line), file, number});
      } else if (line == kHeader) {
        has_header = true;
      } else {
        throw Malformed{"expected the header line: " + std::string(kHeader)};
      }
    } catch (const Malformed& fault) {
      throw DataError(Place(path, number) + ": " + fault.message);
    }
  }
  // A file that could not be opened ends up here as well: the loop reads nothing and the
  // end-of-file flag stays unset.
  if (!in.eof()) throw DataError(path.string() + ": cannot be read");
  if (!has_header) throw DataError(Place(path, number + 1) + ": the header line is missing");
}

// Only a regular file is read: a pipe or a device could keep the load waiting for ever.
void CheckIsRegularFile(const fs::path& path) {
  std::error_code absent;
  // Taking the error code keeps this from throwing. An absent path passes, and ReadFile then
  // reports that it cannot be read.
  fs::file_status status = fs::status(path, absent);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    throw DataError(path.string() + ": not a regular file");
  }
}

std::vector<fs::path> DataFiles(const fs::path& file_or_folder) {
  std::vector<fs::path> files;
  try {
    if (!fs::is_directory(file_or_folder)) {
      CheckIsRegularFile(file_or_folder);
      return {file_or_folder};
    }
    for (const fs::path& path : fs::directory_iterator(file_or_folder)) {
      // Folders are searched one level deep; a file named directly is taken whatever its
      // extension.
      if (path.extension() != ".tsv") continue;
      CheckIsRegularFile(path);
      files.push_back(path);
    }
  } catch (const fs::filesystem_error& error) {
    throw DataError(file_or_folder.string() + ": " + error.code().message());
  }
  if (files.empty()) throw DataError(file_or_folder.string() + ": holds no .tsv file");
  // Directory order is unspecified. Sorting fixes the file indexes, and which of two repeated
  // passcodes counts as the first.
  std::ranges::sort(files);
  return files;
}

}  // namespace

CardDatabase CardDatabase::Load(const fs::path& file_or_folder) {
  CardDatabase database;
  std::vector<fs::path> files = DataFiles(file_or_folder);
  std::vector<Row> rows;
  for (std::size_t file = 0; file < files.size(); ++file) {
    ReadFile(files[file], file, rows);
    database.families_.push_back(files[file].stem().string());
  }

  auto passcode = [](const Row& row) { return row.card.code; };
  // Stable, so rows with equal passcodes stay in reading order and the message below blames the
  // later one.
  std::ranges::stable_sort(rows, {}, passcode);
  if (auto first = std::ranges::adjacent_find(rows, {}, passcode); first != rows.end()) {
    const Row& repeat = first[1];
    throw DataError(Place(files[repeat.file], repeat.line) + ": passcode " +
                    std::to_string(repeat.card.code) + " is already at " +
                    Place(files[first->file], first->line));
  }

  // An alias, by number or by name, is the passcode of another card of the data.
  for (const Row& row : rows) {
    const Passcode alias = row.card.alias;
    if (alias == 0) continue;
    // Needs the sorted rows, and must run before the cards are moved out of them.
    const bool known = std::ranges::binary_search(rows, alias, {}, passcode);
    if (alias != row.card.code && known) continue;
    throw DataError(Place(files[row.file], row.line) + ": alias " + std::to_string(alias) +
                    (known ? " is the card's own passcode" : " is the passcode of no card"));
  }

  // Both lists grow together, so one index finds a card and its file.
  for (Row& row : rows) {
    database.cards_.push_back(std::move(row.card));
    database.family_of_card_.push_back(row.file);
  }
  return database;
}

const PrintedData* CardDatabase::Find(Passcode code) const {
  // The pointer leads into cards_, so it lasts no longer than the database.
  auto found = std::ranges::lower_bound(cards_, code, {}, &PrintedData::code);
  return found != cards_.end() && found->code == code ? &*found : nullptr;
}

std::string_view CardDatabase::FamilyOf(Passcode code) const {
  const PrintedData* card = Find(code);
  if (!card) return {};
  // The card's distance from the start of cards_ is its index in family_of_card_, which in turn
  // gives the index of the family.
  return families_[family_of_card_[card - cards_.data()]];
}

}  // namespace engine
