// Small value types that the whole script interface shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "constant.h"
#include "script_error.h"

class Callback;
class Card;
class Effect;
class Filter;
class Group;
struct Call;
struct Module;

namespace engine {
struct CardState;
struct EffectState;
}  // namespace engine

// Half of a statistic or of Life Points, rounded up.
constexpr int Half(int amount) { return amount >= 0 ? (amount + 1) / 2 : amount / 2; }

// Whom an effect reaches, seen from its controller.
enum class Side { You, Opponent, Both };

// An effect's code: an EFFECT_*, an EVENT_* or a passcode.
struct Code {
  std::int32_t value = 0;

  constexpr Code() = default;
  constexpr Code(EffectCode code) : value(code) {}
  constexpr Code(EventCode code) : value(code) {}
  constexpr Code(Passcode code) : value(code) {}
  template <class Other>
  Code(Other) = delete;

  friend constexpr bool operator==(Code, Code) = default;
};

// Anything that is stored as a number: an integer, a truth value, a constant or a player.
struct Number {
  std::int64_t value = 0;

  constexpr Number() = default;
  constexpr Number(Player player) : value(player.Index()) {}
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
  constexpr Number(T number) : value(static_cast<std::int64_t>(number)) {}

  template <class T>
  constexpr T As() const {
    if constexpr (std::is_same_v<T, Player>) {
      return Player(static_cast<int>(value));
    } else {
      return static_cast<T>(value);
    }
  }
};

// The argument of a test that takes one value or several: `IsLevel(4)`, `IsLevel({7, 8})`,
// `IsCode(module.listed_names)`. It only views a list, so it is never stored.
template <class T>
class AnyOf {
 public:
  AnyOf(T one) : one_(one) {}
  AnyOf(const std::initializer_list<T>& list) : AnyOf(list.begin(), list.size()) {}
  AnyOf(const std::vector<T>& list) : AnyOf(list.data(), list.size()) {}
  template <std::size_t N>
  AnyOf(const T (&list)[N]) : AnyOf(+list, N) {}

  const T* begin() const { return list_ ? list_ : &one_; }
  const T* end() const { return begin() + size_; }

  bool Has(T wanted) const {
    for (T value : *this) {
      if (value == wanted) return true;
    }
    return false;
  }

 private:
  AnyOf(const T* list, std::size_t size) : list_(list), size_(size) {}

  T one_{};
  const T* list_ = nullptr;
  std::size_t size_ = 1;
};

// A card's set code belongs to a wanted one when the bases agree and it holds all the wanted flags.
constexpr bool BelongsTo(Archetype held, Archetype wanted) {
  unsigned a = held, b = wanted;
  return (a & 0xfff) == (b & 0xfff) && (a & b) == b;
}

// How a Special Summon is made, where it differs from the plain one.
struct SummonOptions {
  SummonType type = SUMMON_TYPE_NONE;  // SUMMON_TYPE_SPECIAL is always added
  Player to = PLAYER_NONE;             // the receiving field; the summoner's when not given
  bool ignore_conditions = false;
  bool ignore_revive_limit = false;
  Position position = POS_FACEUP;  // the summoner picks among these
  Zones zones = ZONES_ALL;
};

// How a Normal Summon or Set by an effect is made.
struct NormalSummonOptions {
  bool ignore_count = true;  // does not use up the turn's Normal Summon
  int min_tributes = 0;
  Zones zones = ZONES_ALL;
};

// What the Normal Summon or Set at hand asks of a procedure. It is the last argument of the
// procedure's condition, and the `extra` of the call of its target and operation.
struct SummonTerms {
  int min_tributes = 0;
  Zones zones = ZONES_ALL;          // where the monster may be put
  Zones tribute_zones = ZONES_ALL;  // where its Tributes may stand
  bool set = false;
};

// The value of an EFFECT_EXTRA_SUMMON_COUNT or EFFECT_EXTRA_SET_COUNT that restricts its summon.
struct ExtraSummon {
  int min_tributes = 0;
  Zones zones = ZONES_ALL;
  Zones tribute_zones = ZONES_ALL;
};

// The value of a Special Summon procedure that confines its monster to some zones.
struct ProcedureValue {
  SummonType type = SUMMON_TYPE_NONE;
  Zones zones = ZONES_ALL;
};

// A token or a Trap Monster, before it exists.
struct MonsterData {
  Passcode code = 0;
  Archetype setcode = {};
  CardType type = TYPES_TOKEN;
  int attack = 0;
  int defense = 0;
  int level = 0;
  Race race = RACE_NONE;
  Attribute attribute = ATTRIBUTE_NONE;
};

// What a flag effect carries besides its code and reset.
struct FlagOptions {
  EffectFlag property = EFFECT_FLAG_NONE;
  int reset_count = 1;
  Number label = {};
  StringId description = STRING_NONE;
};
