/*
 * Translates between constants and their names, in both directions, from one table that the
 * preprocessor expands out of constant_list.inc. Each C++ type of constant is a family with its
 * own pair of hash maps, built from the table when that type is first asked about. The public
 * functions look for an exact name first. Only when there is none do they take the value apart,
 * into single bits for sets or a base and a remainder for codes, and what still has no name is
 * written as a number.
 */
#include "constant_names.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <unordered_map>

namespace engine {
namespace {

// One object for each type of constant, whose address stands for the type; comparing type_info
// objects would compare the types' names.
template <class Family>
constexpr char kFamily = 0;

struct Constant {
  const char* family;
  std::string_view name;
  std::int64_t value;
};

// The build makes the list from the headers.
constexpr Constant kConstants[] = {
#define CONSTANT(name) {&kFamily<std::remove_cvref_t<decltype(name)>>, #name, name},
#include "constant_list.inc"
#undef CONSTANT
};

// The names of one family. Of two names for a value, the one declared first is shown.
class Names {
 public:
  explicit Names(const char* family) {
    for (const Constant& constant : kConstants) {
      if (constant.family != family) continue;
      values_.emplace(constant.name, constant.value);
      names_.emplace(constant.value, constant.name);
    }
  }

  std::optional<std::int64_t> Value(std::string_view name) const {
    auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
  }

  std::optional<std::string> Name(std::int64_t value) const {
    auto found = names_.find(value);
    if (found == names_.end()) return std::nullopt;
    return std::string(found->second);
  }

 private:
  // The views point into the string literals of kConstants, which last as long as the program, so
  // neither map copies a name.
  std::unordered_map<std::string_view, std::int64_t> values_;
  std::unordered_map<std::int64_t, std::string_view> names_;
};

template <class Family>
const Names& NamesOf() {
  // Built once for each family on the first call; the language makes that safe when several
  // threads arrive together.
  static const Names names(&kFamily<Family>);
  return names;
}

template <class Family>
std::optional<std::string> ExactName(Family value) {
  return NamesOf<Family>().Name(value);
}

std::string Hex(std::uint32_t value) {
  char digits[8];
  // to_chars writes no terminating zero, so the end pointer it returns bounds the text. Eight
  // digits fit any 32-bit value; 255 gives "0xff".
  return "0x" + std::string(digits, std::to_chars(digits, std::end(digits), value, 16).ptr);
}

template <class Family>
std::string BitSetName(Family set) {
  // A name for the whole value wins over its parts, so a named combination is not split.
  if (auto name = ExactName(set)) return *name;
  std::string text;
  auto append = [&](const std::string& part) { text += (text.empty() ? "" : "|") + part; };
  std::uint32_t unnamed = set;
  // Shifting bit 31 out leaves 0, which ends the loop after the highest bit.
  for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
    if (!(unnamed & bit)) continue;
    if (auto name = ExactName(Family{bit})) {
      append(*name);
      unnamed &= ~bit;
    }
  }
  // With bits 1 and 4 set and only 1 named, the text is that name followed by "|0x4". A zero
  // without a name gives empty text.
  if (unnamed) append(Hex(unnamed));
  return text;
}

}  // namespace

template <class Family>
std::optional<Family> ValueNamed(std::string_view name) {
  auto value = NamesOf<Family>().Value(name);
  return value ? std::optional(static_cast<Family>(*value)) : std::nullopt;
}

// The template's body is visible only here, so another family needs its own line to link.
template std::optional<CardType> ValueNamed(std::string_view);
template std::optional<Attribute> ValueNamed(std::string_view);
template std::optional<Race> ValueNamed(std::string_view);
template std::optional<LinkMarker> ValueNamed(std::string_view);
template std::optional<Archetype> ValueNamed(std::string_view);
template std::optional<Passcode> ValueNamed(std::string_view);

std::string NameOf(Location location) { return BitSetName(location); }
std::string NameOf(Position position) { return BitSetName(position); }
std::string NameOf(Phase phase) { return BitSetName(phase); }
std::string NameOf(CardType type) { return BitSetName(type); }
std::string NameOf(Attribute attribute) { return BitSetName(attribute); }
std::string NameOf(Race race) { return BitSetName(race); }
std::string NameOf(LinkMarker markers) { return BitSetName(markers); }

std::string NameOf(EffectCode code) {
  if (auto name = ExactName(code)) return *name;
  if ((code & ~0xffff) == EFFECT_COUNTER_PERMIT) {
    CounterKind kind{code & 0xffff};
    return "EFFECT_COUNTER_PERMIT+" + ExactName(kind).value_or(Hex(kind));
  }
  return NameOfPasscode(code);
}

std::string NameOf(EventCode code) {
  if (auto name = ExactName(code)) return *name;
  if (code > EVENT_CUSTOM) return "EVENT_CUSTOM+" + NameOfPasscode(code - EVENT_CUSTOM);
  // The first base that the code exceeds takes it, so their order decides how a code above both is
  // split.
  for (EventCode base : {EVENT_PHASE_START, EVENT_PHASE}) {
    if (code > base) return NameOf(base) + "+" + NameOf(static_cast<Phase>(code - base));
  }
  return std::to_string(code);
}

std::string NameOf(WinReason reason) { return ExactName(reason).value_or(Hex(reason)); }
std::string NameOf(Archetype archetype) { return ExactName(archetype).value_or(Hex(archetype)); }

std::string NameOf(StringId id) {
  if (auto name = ExactName(id)) return *name;
  // No passcode is this small, so the text is one of the client's.
  if (id < 512 << 8) return std::to_string(id);
  // The low eight bits are the index: 131077 is 512 * 256 + 5, so it gives "512:5".
  return std::to_string(id >> 8) + ":" + std::to_string(id & 0xff);
}

std::string NameOfPasscode(Passcode code) { return ExactName(code).value_or(std::to_string(code)); }

}  // namespace engine
