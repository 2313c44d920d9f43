// What the values in constant.h must obey, because of how scripts combine and compare them.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "constant.h"

namespace {

constexpr std::int64_t kMaxPasscode = 999'999'999;
constexpr std::int64_t kMaxCounterKind = 0xffff;
constexpr std::uint64_t kSummonOffsets = 0xffff;

// The value of every name in a family, ascending.
template <class Family>
constexpr std::vector<std::int64_t> Values() {
  std::vector<std::int64_t> values;
#define CONSTANT(name) \
  if constexpr (std::is_same_v<std::decay_t<decltype(name)>, Family>) values.push_back(name);
#include "constant_list.inc"
#undef CONSTANT
  std::ranges::sort(values);
  return values;
}

// How many names repeat the value of another.
template <class Family>
constexpr int Synonyms() {
  auto values = Values<Family>();
  return std::ranges::unique(values).size();
}

template <class Family>
constexpr int CountBetween(std::int64_t low, std::int64_t high) {
  return std::ranges::count_if(Values<Family>(), [&](auto v) { return low <= v && v <= high; });
}

// The union of the family's single-bit members.
template <class Family>
constexpr std::uint64_t Bits() {
  std::uint64_t bits = 0;
  for (std::uint64_t value : Values<Family>()) {
    if (std::has_single_bit(value)) bits |= value;
  }
  return bits;
}

template <class Family>
constexpr int kBitCount = std::popcount(Bits<Family>());

// Every member of a bit set has a bit to itself.
static_assert(kBitCount<Attribute> == 7 && Bits<Attribute>() == ATTRIBUTE_ALL);
static_assert(kBitCount<Race> == 26 && Bits<Race>() == RACE_ALL);
static_assert(kBitCount<LinkMarker> == 8 && kBitCount<Reason> == 22 && kBitCount<Status> == 17);
static_assert(kBitCount<Phase> == 10 && kBitCount<ResetFlags> == 21 && kBitCount<Timing> == 19);
static_assert(kBitCount<Category> == 32 && kBitCount<CountKind> == 4);
static_assert(kBitCount<EffectFlag> == 30 && kBitCount<EffectFlag2> == 5);
static_assert(kBitCount<DuelFlag> == 31 && kBitCount<GlobalFlag> == 3);

// Phases rise in turn order, and fit beside a reset or a phase event.
constexpr Phase kTurn[] = {PHASE_DRAW,        PHASE_STANDBY, PHASE_MAIN1,      PHASE_BATTLE_START,
                           PHASE_BATTLE_STEP, PHASE_DAMAGE,  PHASE_DAMAGE_CAL, PHASE_BATTLE,
                           PHASE_MAIN2,       PHASE_END};
static_assert(std::ranges::is_sorted(kTurn));
static_assert((Bits<Phase>() & (Bits<ResetFlags>() | +EVENT_PHASE | +EVENT_PHASE_START)) == 0);

// Effect codes, events, passcodes and the sums made of them share one space. Ascending, it holds
// the engine's effect codes, one private sum, the plain events, the passcodes, and then each base
// with room for its sums.
static_assert(CountBetween<EffectCode>(1, 255) == 184 && CountBetween<EffectCode>(256, 511) == 0);
static_assert(EFFECT_HAND_SYNCHRO + EFFECT_SYNCHRO_CHECK > 255);
static_assert(EFFECT_HAND_SYNCHRO + EFFECT_SYNCHRO_CHECK < 384);
static_assert(CountBetween<EventCode>(1, 383) == 0);
static_assert(CountBetween<EventCode>(512, INT32_MAX) == 3);
static_assert(CountBetween<Passcode>(0, 511) == 0);
static_assert(kMaxPasscode + 255 < EFFECT_COUNTER_PERMIT);
static_assert(+EFFECT_COUNTER_PERMIT + kMaxCounterKind < EVENT_PHASE);
static_assert(EVENT_PHASE + PHASE_END < EVENT_PHASE_START);
static_assert(EVENT_PHASE_START + PHASE_END < +SKILL_DARK_UNITY);
static_assert(+SKILL_DARK_UNITY < EVENT_CUSTOM);
static_assert(+EVENT_CUSTOM + kMaxPasscode <= INT32_MAX);

// No two names share a value by accident.
static_assert(Synonyms<EffectCode>() == 6);  // the REGISTER_FLAG_ names
static_assert(Synonyms<Archetype>() == 1);   // SET_HORUS_BLACK_FLAME_DRAGON
static_assert(Synonyms<EventCode>() == 0 && Synonyms<StringId>() == 0);
static_assert(Synonyms<Passcode>() == 0 && Synonyms<CounterKind>() == 0);

// A kind of summon lies between the offsets and the material kinds, and holds no other kind.
constexpr bool SpecialKindsAreApart() {
  std::uint64_t taken = kSummonOffsets | SUMMON_TYPE_TRIBUTE | SUMMON_TYPE_SPECIAL;
  for (SummonType kind : {SUMMON_TYPE_FUSION, SUMMON_TYPE_RITUAL, SUMMON_TYPE_SYNCHRO,
                          SUMMON_TYPE_XYZ, SUMMON_TYPE_PENDULUM, SUMMON_TYPE_LINK}) {
    if ((kind & taken) != SUMMON_TYPE_SPECIAL || kind == SUMMON_TYPE_SPECIAL) return false;
    taken |= kind;
  }
  return taken <= UINT32_MAX;
}
static_assert(SpecialKindsAreApart());
static_assert((SUMMON_TYPE_TRIBUTE & SUMMON_TYPE_NORMAL) == SUMMON_TYPE_NORMAL);
static_assert((SUMMON_TYPE_TRIBUTE & SUMMON_TYPE_SPECIAL) == 0);
static_assert(((SUMMON_TYPE_TRIBUTE | SUMMON_TYPE_SPECIAL) & kSummonOffsets) == 0);
static_assert(0x53b < SUMMON_WITH_MONSTER_REBORN && SUMMON_WITH_MONSTER_REBORN <= kSummonOffsets);

static_assert(!PLAYER_NONE.IsReal() && !PLAYER_ALL.IsReal() && !PLAYER_EITHER.IsReal());
static_assert(PLAYER_NONE != PLAYER_ALL && PLAYER_ALL != PLAYER_EITHER &&
              PLAYER_EITHER != PLAYER_NONE);

static_assert(CountBetween<Opcode>(0, UINT32_MAX) == 0);
static_assert(CountBetween<CounterKind>(COUNTER_NEED_ENABLE, INT32_MAX) == 1);
// Kinds of our own lie clear of those that cards write as literals; the one named kind among
// those is a stated value.
static_assert(CountBetween<CounterKind>(0, 0x2ff) == 0);
static_assert(CountBetween<CounterKind>(0x1000, 0x12ff) == 1 && COUNTER_VENOM == 0x1009);

// No named archetype falls under a set code that is free or that cards write as a literal.
constexpr bool UnnamedBasesAreClear() {
  constexpr int kUnnamed[] = {0x2b,  0x2e, 0x41, 0x45, 0x52, 0x62,
                              0x54b, 0x68, 0x6c, 0x8c, 0xb6, 0xb8};
  return std::ranges::none_of(Values<Archetype>(), [&](auto code) {
    return std::ranges::count(kUnnamed, code & 0xfff) > 0;
  });
}
static_assert(UnnamedBasesAreClear());

}  // namespace
