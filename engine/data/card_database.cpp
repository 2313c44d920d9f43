#include "card_database.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "constant_names.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader =
    "passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers";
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
constexpr std::string_view kNone = "-";
constexpr std::size_t kPasscodeDigits = 9;
constexpr std::string_view kDigits = "0123456789";
// Levels, Ranks, Link Ratings and Pendulum Scales run from 0 to 13.
constexpr int kMaxLevel = 13;
// The highest ATK or DEF: the engine holds no statistic above it, whatever effects add.
constexpr int kMaxStat = 99'999'999;
constexpr std::size_t kLongestQuote = 60;

// What is wrong with a line. ReadFile adds the place.
struct Malformed {
  std::string message;
};

// The reason of a failed call, as a message ends with it.
std::string ErrorMessage(int error) {
  return std::error_code(error, std::system_category()).message();
}

// A cell in quotes, cut short and made printable.
std::string Quoted(std::string_view text) {
  return "\"" + Printable(text.substr(0, kLongestQuote)) +
         (text.size() > kLongestQuote ? "...\"" : "\"");
}

Malformed Bad(std::string_view what, std::string_view text) {
  return {"bad " + std::string(what) + " " + Quoted(text)};
}

// The cells of a row, and how many there were: every cell past the last column is counted but
// not kept.
struct Cells {
  std::array<std::string_view, kColumnCount> cell;
  std::size_t count = 0;
};

Cells SplitRow(std::string_view text) {
  Cells cells;
  for (;;) {
    const std::size_t end = text.find('\t');
    if (cells.count < kColumnCount) cells.cell[cells.count] = text.substr(0, end);
    ++cells.count;
    if (end == text.npos) return cells;
    text.remove_prefix(end + 1);
  }
}

// Calls visit with each part of a cell that is joined by "|".
template <class Visit>
void ForEachMember(std::string_view cell, Visit visit) {
  if (cell == kNone) return;
  for (std::size_t end; (end = cell.find('|')) != cell.npos; cell.remove_prefix(end + 1)) {
    visit(cell.substr(0, end));
  }
  visit(cell);
}

// The whole text as a number from 0 to max.
std::optional<int> ToNumber(std::string_view text, unsigned max, int base = 10) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value, base);
  if (error != std::errc{} || stop != end || value > max) return std::nullopt;
  return value;
}

int ParseNumber(std::string_view cell, std::string_view what, int max) {
  if (cell == kNone) return 0;
  if (auto number = ToNumber(cell, max)) return *number;
  Malformed fault = Bad(what, cell);
  if (cell.find_first_not_of("0123456789") == cell.npos) {
    fault.message += ": the most is " + std::to_string(max);
  }
  throw fault;
}

Passcode ParsePasscodeCell(std::string_view cell, std::string_view what) {
  if (std::optional<Passcode> code = ParsePasscode(cell)) return *code;
  Malformed fault = Bad(what, cell);
  if (cell.size() > kPasscodeDigits && cell.find_first_not_of(kDigits) == cell.npos) {
    const bool is_too_high =
        cell.size() - std::min(cell.find_first_not_of('0'), cell.size()) > kPasscodeDigits;
    fault.message += is_too_high ? ": the most is 999999999" : ": nine digits at most";
  }
  throw fault;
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
  ForEachMember(cell, [&](std::string_view name) { set |= ParseName<Family>(name, what); });
  return set;
}

Passcode ParseAlias(std::string_view cell) {
  if (cell == kNone) return 0;
  bool named = cell.starts_with("CARD_") || cell.starts_with("TOKEN_");
  return named ? ParseName<Passcode>(cell, "alias") : ParsePasscodeCell(cell, "alias");
}

Archetype ParseSetcode(std::string_view text) {
  if (!text.starts_with("0x")) return ParseName<Archetype>(text, "set code");
  auto code = ToNumber(text.substr(2), 0xffff, 16);
  if (!code || *code == 0) throw Bad("set code", text);
  return static_cast<Archetype>(*code);
}

// The last cell of a column and what it was read as.
template <class Value>
class LastCell {
 public:
  template <class Read>
  const Value& Of(std::string_view cell, Read read) {
    if (!known_ || cell != text_) {
      value_ = read(cell);
      text_ = cell;
      known_ = true;
    }
    return value_;
  }

 private:
  std::string_view text_;
  Value value_ = {};
  bool known_ = false;
};

// The cells of a file's last row that the next rows tend to share, so that a cell like the last
// is not looked up again. It refers to the file's text.
struct LastRow {
  LastCell<CardType> type;
  LastCell<std::vector<Archetype>> setcodes;
  LastCell<Attribute> attribute;
  LastCell<Race> race;
  LastCell<LinkMarker> markers;
};

template <class Family>
auto BitSetReader(std::string_view what) {
  return [what](std::string_view cell) { return ParseBitSet<Family>(cell, what); };
}

std::vector<Archetype> ParseSetcodes(std::string_view cell) {
  std::vector<Archetype> setcodes;
  ForEachMember(cell, [&](std::string_view text) { setcodes.push_back(ParseSetcode(text)); });
  return setcodes;
}

// The column's name, as the header gives it.
std::string_view ColumnName(std::size_t column) {
  std::string_view names = kHeader;
  for (; column > 0; --column) names.remove_prefix(names.find('\t') + 1);
  return names.substr(0, names.find('\t'));
}

PrintedData ParseRow(std::string_view line, LastRow& last) {
  const auto [cells, count] = SplitRow(line);
  if (count != kColumnCount) {
    throw Malformed{"expected " + std::to_string(kColumnCount) + " tab-separated columns, found " +
                    std::to_string(count)};
  }
  // "-" is none; an empty cell is no value at all.
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (cells[column].empty()) throw Malformed{"empty " + std::string(ColumnName(column))};
  }
  PrintedData card;
  card.code = ParsePasscodeCell(cells[kPasscode], "passcode");
  card.alias = ParseAlias(cells[kAlias]);
  card.type = last.type.Of(cells[kType], BitSetReader<CardType>("type"));
  if (card.type == TYPE_NONE) throw Bad("type", cells[kType]);
  card.setcodes = last.setcodes.Of(cells[kSetcodes], ParseSetcodes);
  card.attribute = last.attribute.Of(cells[kAttribute], BitSetReader<Attribute>("attribute"));
  card.race = last.race.Of(cells[kRace], BitSetReader<Race>("race"));
  card.level = ParseNumber(cells[kLevel], "level", kMaxLevel);
  card.attack = ParseStat(cells[kAtk], "atk");
  card.defense = ParseStat(cells[kDef], "def");
  const std::string_view scales = cells[kScales];
  const std::size_t slash = scales.find('/');
  if (slash != scales.npos &&
      (scales.find('/', slash + 1) != scales.npos || slash == 0 || slash + 1 == scales.size())) {
    throw Bad("scales", scales);
  }
  card.lscale = ParseNumber(scales.substr(0, slash), "scale", kMaxLevel);
  card.rscale =
      ParseNumber(slash == scales.npos ? scales : scales.substr(slash + 1), "scale", kMaxLevel);
  card.markers = last.markers.Of(cells[kMarkers], BitSetReader<LinkMarker>("marker"));
  return card;
}

// Where a card's row is, for the errors that are found once all files are read.
struct Row {
  std::size_t file;
  int line;
};

std::string Place(const std::string& file, int line) { return file + ":" + std::to_string(line); }

constexpr auto kUnknownSize = static_cast<std::size_t>(-1);

std::string TooLarge(const std::string& path) {
  return path + ": larger than " + std::to_string(kMostDataFileBytes) +
         " bytes, the most that a data file may hold";
}

enum class Reading { kWhole, kUnreadable, kTooLarge };

// The whole file in text, which it replaces; its name is taken in the folder. A file that holds
// the size it was listed with is taken to end there, which saves asking again. No more than one
// byte past the most that a file may hold is read, whatever it says of its size. A file that
// cannot be read leaves why in error.
Reading ReadWhole(int folder, const char* name, std::size_t listed, std::string& text, int& error) {
  text.clear();
  const int in = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    error = errno;
    return Reading::kUnreadable;
  }
  if (struct stat status; listed == kUnknownSize && ::fstat(in, &status) == 0) {
    listed = static_cast<std::size_t>(status.st_size);
  }
  if (listed != kUnknownSize && listed > kMostDataFileBytes) {
    ::close(in);
    return Reading::kTooLarge;
  }
  constexpr std::size_t kLimit = kMostDataFileBytes + 1;
  std::size_t used = 0;
  Reading outcome = Reading::kWhole;
  try {
    // One more byte than the file holds, so that its end shows.
    text.resize(listed == kUnknownSize || listed == 0 ? std::size_t{4096} : listed + 1);
    for (;;) {
      if (used == text.size()) text.resize(std::min(2 * text.size(), kLimit));
      const ssize_t got = ::read(in, text.data() + used, text.size() - used);
      if (got > 0) {
        used += static_cast<std::size_t>(got);
        if (used == listed) break;
        if (used == kLimit) {
          outcome = Reading::kTooLarge;
          break;
        }
      } else if (got == 0 || errno != EINTR) {
        if (got < 0) {
          error = errno;
          outcome = Reading::kUnreadable;
        }
        break;
      }
    }
  } catch (...) {
    ::close(in);
    throw;
  }
  ::close(in);
  text.resize(used);
  return outcome;
}

// Adds the cards of a file's text to cards and their places to rows. Lines end at a line feed,
// and a last line may go without one.
void ReadFile(const std::string& path, std::size_t file, std::string_view text,
              std::vector<PrintedData>& cards, std::vector<Row>& rows) {
  bool has_header = false;
  int number = 0;
  LastRow last;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    ++number;
    if (line.size() > kMostDataLineBytes) {
      throw DataError(Place(path, number) + ": a line longer than " +
                      std::to_string(kMostDataLineBytes) + " bytes, the most that a line may hold");
    }
    if (number == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('#') || line.find_first_not_of(" \t") == line.npos) continue;
    try {
      if (has_header) {
        cards.push_back(ParseRow(line, last));
        rows.push_back({file, number});
      } else if (line == kHeader) {
        has_header = true;
      } else {
        throw Malformed{"expected the header line: " + std::string(kHeader)};
      }
    } catch (const Malformed& fault) {
      throw DataError(Place(path, number) + ": " + fault.message);
    } catch (const std::bad_alloc&) {
      throw DataError(Place(path, number) + ": out of memory");
    }
  }
  if (!has_header) throw DataError(Place(path, number + 1) + ": the header line is missing");
}

// Only a regular file is read: a pipe or a device could keep the load waiting for ever.
void CheckIsRegularFile(const std::string& path) {
  std::error_code absent;
  fs::file_status status = fs::status(path, absent);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    throw DataError(Printable(path) + ": not a regular file");
  }
}

constexpr std::string_view kExtension = ".tsv";

// The data files and their families' names, sorted by file name.
struct DataFiles {
  std::vector<std::string> paths;  // for messages
  std::vector<std::string> names;  // in the folder
  std::vector<std::string> families;
  std::vector<std::size_t> sizes;  // as listed, or kUnknownSize
  std::size_t bytes = 0;  // all that the files held when listed, each up to the most a file may
  // The folder that they are read from, in which a name is looked up faster than a whole path.
  std::unique_ptr<DIR, int (*)(DIR*)> listing = {nullptr, ::closedir};

  int Folder() const { return listing ? ::dirfd(listing.get()) : AT_FDCWD; }
};

// A configure refused in a folder of the data folder still writes its cache and CMakeFiles/ there,
// so that one refused in x.tsv leaves a folder with a data file's name. A folder that holds those
// alone, one of them or both, is passed over; any other one, and a link to one, is not a data file.
// They are known by what they are, not by their names alone: the cache is a regular file that
// begins as CMake begins every cache, and CMakeFiles/ is a folder. A file of the user's own that
// bears one of those names, and a link, is no such thing. The configure step keeps the same rule
// (cmake/Helpers.cmake).
constexpr std::string_view kCacheStart =
    "# This is the CMakeCache file.\n# For build in directory: ";

bool IsCMakeCache(int folder, const char* name) {
  const int opened = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0) return false;
  struct stat status;
  std::array<char, kCacheStart.size()> start;
  std::size_t held = 0;
  if (::fstat(opened, &status) == 0 && S_ISREG(status.st_mode)) {
    while (held < start.size()) {
      const ssize_t read = ::read(opened, start.data() + held, start.size() - held);
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) break;
      held += static_cast<std::size_t>(read);
    }
  }
  ::close(opened);
  return std::string_view(start.data(), held) == kCacheStart;
}

bool IsLeftByRefusedConfigure(int folder, const char* name) {
  const int opened = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (opened < 0) return false;
  const std::unique_ptr<DIR, int (*)(DIR*)> inside(::fdopendir(opened), ::closedir);
  if (!inside) {
    ::close(opened);
    return false;
  }
  bool holds_any = false;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(inside.get());
    if (!entry) return errno == 0 && holds_any;
    const std::string_view held = entry->d_name;
    if (held == "." || held == "..") continue;
    if (held == "CMakeFiles") {
      struct stat status;
      if (::fstatat(::dirfd(inside.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISDIR(status.st_mode)) {
        return false;
      }
    } else if (held != "CMakeCache.txt" || !IsCMakeCache(::dirfd(inside.get()), entry->d_name)) {
      return false;
    }
    holds_any = true;
  }
}

// The .tsv files of a folder, listed without a path object for each entry, which costs more than
// reading the file.
DataFiles FilesOfFolder(const fs::path& folder) {
  auto fault = [&] { throw DataError(Printable(folder.native()) + ": " + ErrorMessage(errno)); };
  DataFiles files;
  files.listing.reset(::opendir(folder.c_str()));
  if (!files.listing) fault();
  std::string base = folder.native();
  if (!base.ends_with('/')) base += '/';
  std::vector<std::pair<std::string, std::size_t>> names;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(files.listing.get());
    if (!entry) {
      if (errno != 0) fault();
      break;
    }
    // As a path's extension: ".tsv" alone is a hidden file's name.
    const std::string_view name = entry->d_name;
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) continue;
    // Where a link leads. An entry that cannot be looked at is left to the reading, which
    // reports it.
    std::size_t size = kUnknownSize;
    if (struct stat status; ::fstatat(files.Folder(), entry->d_name, &status, 0) == 0) {
      if (!S_ISREG(status.st_mode)) {
        if (IsLeftByRefusedConfigure(files.Folder(), entry->d_name)) continue;
        throw DataError(Printable(base + entry->d_name) + ": not a regular file");
      }
      size = static_cast<std::size_t>(status.st_size);
    }
    names.emplace_back(name, size);
  }
  std::ranges::sort(names);
  for (auto& [name, size] : names) {
    files.paths.push_back(Printable(base + name));
    files.families.push_back(name.substr(0, name.size() - kExtension.size()));
    files.names.push_back(std::move(name));
    files.sizes.push_back(size);
    if (size != kUnknownSize) files.bytes += std::min(size, kMostDataFileBytes);
  }
  return files;
}

DataFiles FindDataFiles(const fs::path& file_or_folder) {
  try {
    if (!fs::is_directory(file_or_folder)) {
      CheckIsRegularFile(file_or_folder.native());
      DataFiles file;
      file.paths = {Printable(file_or_folder.native())};
      file.names = {file_or_folder.native()};
      file.families = {file_or_folder.stem().native()};
      file.sizes = {kUnknownSize};
      return file;
    }
  } catch (const fs::filesystem_error& error) {
    throw DataError(Printable(file_or_folder.native()) + ": " + error.code().message());
  }
  DataFiles files = FilesOfFolder(file_or_folder);
  if (files.paths.empty()) {
    throw DataError(Printable(file_or_folder.native()) + ": holds no .tsv file");
  }
  return files;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& letter : shown) {
    if (letter < ' ' || letter > '~') letter = '?';
  }
  return shown;
}

// Memory that runs out while a file is read is reported with that file; afterwards, with what was
// given.
CardDatabase CardDatabase::Load(const fs::path& file_or_folder) {
  std::string reading;
  try {
    return LoadWithin(file_or_folder, reading);
  } catch (const std::bad_alloc&) {
    throw DataError((reading.empty() ? Printable(file_or_folder.native()) : reading) +
                    ": out of memory");
  }
}

CardDatabase CardDatabase::LoadWithin(const fs::path& file_or_folder, std::string& reading) {
  CardDatabase database;
  DataFiles data = FindDataFiles(file_or_folder);
  const std::vector<std::string>& files = data.paths;

  // Room for the cards at once, from the size of the files: a row of the bundled data takes more
  // bytes than this, and more room is made if a file's rows take fewer. Room that cannot be had
  // now is made as the rows come, if they do.
  constexpr std::size_t kBytesPerRow = 64;
  std::vector<PrintedData> cards;
  std::vector<Row> rows;
  try {
    cards.reserve(data.bytes / kBytesPerRow);
    rows.reserve(data.bytes / kBytesPerRow);
  } catch (const std::bad_alloc&) {
  }
  std::string text;
  for (std::size_t file = 0; file < files.size(); ++file) {
    reading = files[file];
    int error = 0;
    switch (ReadWhole(data.Folder(), data.names[file].c_str(), data.sizes[file], text, error)) {
      case Reading::kWhole:
        break;
      case Reading::kUnreadable:
        throw DataError(files[file] + ": cannot be read: " + ErrorMessage(error));
      case Reading::kTooLarge:
        throw DataError(TooLarge(files[file]));
    }
    ReadFile(files[file], file, text, cards, rows);
  }
  reading.clear();
  database.families_ = std::move(data.families);

  // The rows by passcode, and of one passcode in the order read: the passcode in the high half
  // of a key, the row's place in the reading in the low.
  std::vector<std::uint64_t> order(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    order[i] = std::uint64_t{static_cast<std::uint32_t>(cards[i].code)} << 32 | i;
  }
  std::ranges::sort(order);
  const auto code_of = [](std::uint64_t key) { return static_cast<Passcode>(key >> 32); };
  const auto read_of = [](std::uint64_t key) { return static_cast<std::uint32_t>(key); };
  if (auto first = std::ranges::adjacent_find(order, {}, code_of); first != order.end()) {
    const Row& repeat = rows[read_of(first[1])];
    const Row& earlier = rows[read_of(*first)];
    throw DataError(Place(files[repeat.file], repeat.line) + ": passcode " +
                    std::to_string(code_of(*first)) + " is already at " +
                    Place(files[earlier.file], earlier.line));
  }

  // An alias, by number or by name, is the passcode of another card of the data, one that bears
  // its own name: a card whose alias has an alias of its own, in a chain or a loop, bears no name
  // that one step finds.
  for (std::uint64_t key : order) {
    const Passcode alias = cards[read_of(key)].alias;
    if (alias == 0) continue;
    const auto target = std::ranges::lower_bound(order, alias, {}, code_of);
    const bool known = target != order.end() && code_of(*target) == alias;
    const Passcode further = known ? cards[read_of(*target)].alias : 0;
    if (alias != code_of(key) && known && further == 0) continue;
    const Row& row = rows[read_of(key)];
    const std::string fault =
        !known                  ? " is the passcode of no card"
        : alias == code_of(key) ? " is the card's own passcode"
        : further == code_of(key)
            ? " is the passcode of a card whose alias is this card's own passcode"
            : " is the passcode of a card whose alias is " + std::to_string(further);
    throw DataError(Place(files[row.file], row.line) + ": alias " + std::to_string(alias) + fault);
  }

  // The cards are put in passcode order where they lie, one cycle of the order at a time; a place
  // that holds its card reads from itself.
  std::vector<std::uint32_t> source(order.size());
  database.family_of_card_.reserve(order.size());
  for (std::size_t place = 0; place < order.size(); ++place) {
    source[place] = read_of(order[place]);
    database.family_of_card_.push_back(rows[source[place]].file);
  }
  for (std::size_t start = 0; start < source.size(); ++start) {
    if (source[start] == start) continue;
    PrintedData held = std::move(cards[start]);
    std::size_t place = start;
    for (std::size_t from = source[place]; from != start; from = source[place]) {
      cards[place] = std::move(cards[from]);
      source[place] = static_cast<std::uint32_t>(place);
      place = from;
    }
    cards[place] = std::move(held);
    source[place] = static_cast<std::uint32_t>(place);
  }
  database.cards_ = std::move(cards);
  return database;
}

CardDatabase CardDatabase::FromBuiltIn(const BuiltInData& data) {
  CardDatabase database;
  database.families_.assign(data.families.begin(), data.families.end());
  database.cards_.reserve(data.cards.size());
  database.family_of_card_.reserve(data.cards.size());
  for (const BuiltInCard& card : data.cards) {
    const auto setcodes = data.setcodes.subspan(card.first_setcode, card.setcode_count);
    database.cards_.push_back({.code = card.code,
                               .alias = card.alias,
                               .type = card.type,
                               .setcodes = {setcodes.begin(), setcodes.end()},
                               .attribute = card.attribute,
                               .race = card.race,
                               .level = card.level,
                               .attack = card.attack,
                               .defense = card.defense,
                               .lscale = card.lscale,
                               .rscale = card.rscale,
                               .markers = card.markers});
    database.family_of_card_.push_back(card.family);
  }
  return database;
}

void CardDatabase::WriteBuiltIn(std::ostream& out) const {
  out << "// The printed data of data/cards, written by the build: edit those files instead.\n"
         "#include \"card_database.h\"\n\n"
         "namespace {\n\n"
         "using engine::BuiltInCard;\n\n"
         "constexpr std::string_view kFamilies[] = {\n";
  for (const std::string& family : families_) {
    out << "    \"";
    for (const char c : family) {
      // A '?' is escaped too, as two in a row may begin a trigraph.
      if (c == '"' || c == '\\' || c == '?') {
        out << '\\' << c;
      } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
        out << '\\' << static_cast<char>('0' + (c >> 6 & 7))
            << static_cast<char>('0' + (c >> 3 & 7)) << static_cast<char>('0' + (c & 7));
      } else {
        out << c;
      }
    }
    out << "\",\n";
  }
  out << "};\n\nconstexpr Archetype kSetcodes[] = {\n    static_cast<Archetype>(0),";
  std::size_t setcodes = 1;  // the first is there only so that the list is never empty
  for (const PrintedData& card : cards_) {
    for (const Archetype setcode : card.setcodes) {
      out << (setcodes % 8 == 0 ? "\n    " : " ") << "static_cast<Archetype>(" << setcode << "),";
      ++setcodes;
    }
  }
  out << "\n};\n\n"
         "// passcode, alias, type, first setcode, setcodes, attribute, race, level, ATK, DEF,\n"
         "// left and right scale, markers, family\n"
         "constexpr BuiltInCard kCards[] = {\n";
  setcodes = 1;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const PrintedData& card = cards_[i];
    out << "    {" << card.code << ", " << card.alias << ", static_cast<CardType>(" << card.type
        << "), " << setcodes << ", " << card.setcodes.size() << ", static_cast<Attribute>("
        << card.attribute << "), static_cast<Race>(" << card.race << "), " << card.level << ", "
        << card.attack << ", " << card.defense << ", " << card.lscale << ", " << card.rscale
        << ", static_cast<LinkMarker>(" << card.markers << "), " << family_of_card_[i] << "},\n";
    setcodes += card.setcodes.size();
  }
  if (cards_.empty()) out << "    {},\n";  // an array holds one element at least
  out << "};\n\n"
         "}  // namespace\n\n"
         "const engine::BuiltInData& engine::BuiltInCardData() {\n"
         "  static constexpr BuiltInData data = {\n"
         "      .cards = std::span(kCards, "
      << cards_.size()
      << "),\n"
         "      .setcodes = kSetcodes,\n"
         "      .families = kFamilies};\n"
         "  return data;\n"
         "}\n";
}

std::optional<Passcode> ParsePasscode(std::string_view text) {
  if (text.empty() || text.size() > kPasscodeDigits) return std::nullopt;
  Passcode code = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    code = 10 * code + (digit - '0');
  }
  return code == 0 ? std::nullopt : std::optional(code);
}

const PrintedData* CardDatabase::Find(Passcode code) const {
  auto found = std::ranges::lower_bound(cards_, code, {}, &PrintedData::code);
  return found != cards_.end() && found->code == code ? &*found : nullptr;
}

CardDatabase::Names CardDatabase::NamesPassing(
    const std::vector<std::int64_t>& key,
    const std::function<bool(const PrintedData&)>& test) const {
  // Keys come from scripts, which ask with few: past this many, those kept are let go.
  constexpr std::size_t kMostKeys = 256;
  const std::lock_guard held(names_->lock);
  if (const auto found = names_->names.find(key); found != names_->names.end()) {
    return found->second;
  }
  std::vector<Passcode> names;
  for (const PrintedData& card : cards_) {
    if (test(card)) names.push_back(card.alias ? card.alias : card.code);
  }
  names_->rows_tested.fetch_add(std::ssize(cards_), std::memory_order_relaxed);
  std::ranges::sort(names);
  names.erase(std::ranges::unique(names).begin(), names.end());
  if (names_->names.size() == kMostKeys) names_->names.clear();
  Names kept = std::make_shared<const std::vector<Passcode>>(std::move(names));
  names_->names.emplace(key, kept);
  return kept;
}

std::string_view CardDatabase::FamilyOf(Passcode code) const {
  const PrintedData* card = Find(code);
  if (!card) return {};
  return families_[family_of_card_[card - cards_.data()]];
}

}  // namespace engine
