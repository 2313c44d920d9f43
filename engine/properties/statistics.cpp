// ATK, DEF, Level, Rank, Link Rating and scales.
//
// The effects on a statistic apply in the order in which they began to:
// - An update adds to it.
// - A setting replaces the starting value. A lingering one also cancels the lingering updates
//   before it; continuous updates stay on top.
// - A lingering final setting cancels all that came before it, and later changes build on it.
// - Continuous final settings come after everything else, those with EFFECT_FLAG_REPEAT last.
#include <algorithm>

#include "property_changes.h"

using namespace engine;

namespace {

// Far enough from overflow that scripts can sum a field of monsters.
constexpr std::int64_t kHighest = 99'999'999;

struct Statistic {
  Property property;
  EffectCode update, set;
  EffectCode set_final = EFFECT_NONE;
  EffectCode swap_final = EFFECT_NONE;
  int lowest = 0;
  bool reversible = false;  // by EFFECT_REVERSE_UPDATE
};

constexpr Statistic kAttack = {.property = Property::Attack,
                               .update = EFFECT_UPDATE_ATTACK,
                               .set = EFFECT_SET_ATTACK,
                               .set_final = EFFECT_SET_ATTACK_FINAL,
                               .swap_final = EFFECT_SWAP_ATTACK_FINAL,
                               .reversible = true};
constexpr Statistic kDefense = {.property = Property::Defense,
                                .update = EFFECT_UPDATE_DEFENSE,
                                .set = EFFECT_SET_DEFENSE,
                                .set_final = EFFECT_SET_DEFENSE_FINAL,
                                .swap_final = EFFECT_SWAP_DEFENSE_FINAL,
                                .reversible = true};
constexpr Statistic kLevel = {.property = Property::Level,
                              .update = EFFECT_UPDATE_LEVEL,
                              .set = EFFECT_CHANGE_LEVEL,
                              .set_final = EFFECT_CHANGE_LEVEL_FINAL,
                              .lowest = 1};
constexpr Statistic kRank = {.property = Property::Rank,
                             .update = EFFECT_UPDATE_RANK,
                             .set = EFFECT_CHANGE_RANK,
                             .lowest = 1};
constexpr Statistic kLeftScale = {Property::LeftScale, EFFECT_UPDATE_LSCALE, EFFECT_CHANGE_LSCALE};
constexpr Statistic kRightScale = {Property::RightScale, EFFECT_UPDATE_RSCALE,
                                   EFFECT_CHANGE_RSCALE};

int BoundedStatistic(std::int64_t value, std::int64_t lowest = 0) {
  return static_cast<int>(std::clamp(value, lowest, kHighest));
}

int AmountOf(Effect effect, Card card) {
  return BoundedStatistic(ValueOf(effect, card).number.value, -kHighest);
}

// A statistic on its way from the starting value to the current one.
class Tally {
 public:
  Tally(Card card, const Statistic& statistic, int start)
      : card_(card), of_(statistic), derivation_(card, statistic.property, start), value_(start) {}

  int Run() {
    Effects changes = ChangesTo(card_, {of_.update, of_.set, of_.set_final, of_.swap_final});
    if (changes.empty()) return static_cast<int>(value_);
    reversed_ = of_.reversible && FirstEffectOn(card_, EFFECT_REVERSE_UPDATE);
    for (Stage stage : {Stage::InOrder, Stage::Final, Stage::Repeated}) {
      for (Effect effect : changes) {
        if (StageOf(effect) == stage) Apply(effect);
      }
    }
    return static_cast<int>(derivation_.so_far);
  }

 private:
  enum class Stage { InOrder, Final, Repeated };

  bool IsFinal(Effect effect) const {
    return effect->code == of_.set_final || effect->code == of_.swap_final;
  }

  Stage StageOf(Effect effect) const {
    if (!IsFinal(effect)) return Stage::InOrder;
    if (effect->flags & EFFECT_FLAG_REPEAT) return Stage::Repeated;
    return IsLingering(effect) ? Stage::InOrder : Stage::Final;
  }

  void Apply(Effect effect) {
    derivation_.was_read = false;
    int amount = AmountOf(effect, card_);
    if (effect->code == of_.update) {
      (IsLingering(effect) ? lingering_ : continuous_) += reversed_ ? -amount : amount;
    } else {
      // A value made from the statistic itself, such as half of it, already holds the updates.
      bool replaces_all = IsFinal(effect) || derivation_.was_read;
      value_ = std::max(amount, 0);
      if (replaces_all || IsLingering(effect)) lingering_ = 0;
      if (replaces_all) continuous_ = 0;
    }
    derivation_.so_far = BoundedStatistic(value_ + lingering_ + continuous_, of_.lowest);
  }

  Card card_;
  const Statistic& of_;
  Derivation derivation_;
  std::int64_t value_;
  std::int64_t lingering_ = 0;
  std::int64_t continuous_ = 0;
  bool reversed_ = false;
};

// The statistic of a card when some effect of its codes exists. Out of line, so that the usual
// reading, when none does, stays short.
[[gnu::noinline]] int DeriveChanged(Card card, const Statistic& of, int start) {
  if (auto pending = Derivation::Pending(card, of.property)) return static_cast<int>(*pending);
  // Where no change may reach the card, what would be kept is the start itself.
  if (!AnyMayApply(card, {of.update, of.set, of.set_final, of.swap_final})) return start;
  const WorkedOut worked(card, of.property, start, false);
  if (auto known = worked.Known()) return static_cast<int>(*known);
  const int value = Tally(card, of, start).Run();
  return static_cast<int>(worked.Keep(value));
}

// Inline in each getter, where the codes are constants.
[[gnu::always_inline]] inline int Derive(Card card, const Statistic& of, int start) {
  if (!AnyExists({of.update, of.set, of.set_final, of.swap_final})) return start;
  return DeriveChanged(card, of, start);
}

// The base ATK or DEF. A swap exchanges the two as they are after every setting.
int DeriveBase(Card card, Property property) {
  bool attack = property == Property::BaseAttack;
  auto printed = [&] { return std::max(attack ? card->printed.attack : card->printed.defense, 0); };
  if (!AnyExists({EFFECT_SET_BASE_ATTACK, EFFECT_SET_BASE_DEFENSE, EFFECT_SWAP_BASE_AD})) {
    return printed();
  }
  if (auto pending = Derivation::Pending(card, property)) return static_cast<int>(*pending);
  Derivation base(card, property, printed());
  if (card.HasDefense() && ChangesTo(card, {EFFECT_SWAP_BASE_AD}).size() % 2 == 1) {
    attack = !attack;
    base.so_far = printed();
  }
  EffectCode setting = attack ? EFFECT_SET_BASE_ATTACK : EFFECT_SET_BASE_DEFENSE;
  for (Effect effect : ChangesTo(card, {setting}))
    base.so_far = BoundedStatistic(AmountOf(effect, card));
  return static_cast<int>(base.so_far);
}

// Whether the printed number is a Level, and not a Rank or a Link Rating.
bool HasPrintedLevel(Card card) {
  return HasMonsterData(card) && !card.IsOriginalType(TYPE_XYZ | TYPE_LINK) &&
         !card.IsStatus(STATUS_NO_LEVEL);
}

// Outside the Monster Zone a printed "?" is no number, and passes no test.
bool IsAttackKnown(Card card) {
  return HasMonsterData(card) && (card->printed.attack >= 0 || card.IsLocation(LOCATION_MZONE));
}

bool IsDefenseKnown(Card card) {
  return card.HasDefense() && (card->printed.defense >= 0 || card.IsLocation(LOCATION_MZONE));
}

// A Level, Rank or Link Rating of 0 is none, and passes no test.
bool IsAmong(int number, AnyOf<int> numbers) { return number > 0 && numbers.Has(number); }
bool IsWithin(int number, int low, int high) {
  return number > 0 && number >= low && number <= high;
}

}  // namespace

// ---- Level

int Card::GetLevel() const {
  return HasPrintedLevel(*this) ? Derive(*this, kLevel, (*this)->printed.level) : 0;
}

int Card::GetOriginalLevel() const { return HasPrintedLevel(*this) ? (*this)->printed.level : 0; }
bool Card::HasLevel() const { return HasPrintedLevel(*this) && IsMonster(); }
bool Card::IsLevel(AnyOf<int> levels) const { return IsAmong(GetLevel(), levels); }
bool Card::IsLevelAbove(int level) const { return IsWithin(GetLevel(), level, kHighest); }
bool Card::IsLevelBelow(int level) const { return IsWithin(GetLevel(), 1, level); }
bool Card::IsLevelBetween(int low, int high) const { return IsWithin(GetLevel(), low, high); }

int Card::GetSynchroLevel(Card synchro) const {
  Effects effects = ChangesTo(*this, {EFFECT_SYNCHRO_LEVEL});
  return effects.empty() ? GetLevel() : ValueOf(effects.back(), synchro).Int();
}

// A Level that an effect lets the card count as is one more choice beside its own.
bool Card::IsXyzLevel(Card xyz, int level) const {
  if (IsLevel(level)) return true;
  Effects effects = ChangesTo(*this, {EFFECT_XYZ_LEVEL});
  return std::any_of(effects.begin(), effects.end(), [&](Effect effect) {
    int packed = ValueOf(effect, *this, xyz).Int();
    return IsAmong(level, {packed & 0xffff, packed >> 16});
  });
}

// ---- Rank and Link Rating

int Card::GetRank() const {
  if (!IsOriginalType(TYPE_XYZ) || IsStatus(STATUS_NO_LEVEL)) return 0;
  return Derive(*this, kRank, (*this)->printed.level);
}

int Card::GetOriginalRank() const { return IsOriginalType(TYPE_XYZ) ? (*this)->printed.level : 0; }
bool Card::HasRank() const { return IsXyzMonster() && !IsStatus(STATUS_NO_LEVEL); }
bool Card::IsRank(AnyOf<int> ranks) const { return IsAmong(GetRank(), ranks); }
bool Card::IsRankAbove(int rank) const { return IsWithin(GetRank(), rank, kHighest); }
bool Card::IsRankBelow(int rank) const { return IsWithin(GetRank(), 1, rank); }

int Card::GetLink() const { return IsOriginalType(TYPE_LINK) ? (*this)->printed.level : 0; }
bool Card::IsLink(AnyOf<int> ratings) const { return IsAmong(GetLink(), ratings); }
bool Card::IsLinkAbove(int rating) const { return IsWithin(GetLink(), rating, kHighest); }
bool Card::IsLinkBelow(int rating) const { return IsWithin(GetLink(), 1, rating); }

// ---- Scales

int Card::GetLeftScale() const {
  return IsOriginalType(TYPE_PENDULUM) ? Derive(*this, kLeftScale, (*this)->printed.lscale) : 0;
}

int Card::GetRightScale() const {
  return IsOriginalType(TYPE_PENDULUM) ? Derive(*this, kRightScale, (*this)->printed.rscale) : 0;
}

int Card::GetScale() const {
  bool in_right_zone = IsLocation(LOCATION_PZONE) && IsRightPendulumZone(GetSequence());
  return in_right_zone ? GetRightScale() : GetLeftScale();
}

bool Card::IsScale(AnyOf<int> scales) const {
  return IsOriginalType(TYPE_PENDULUM) && scales.Has(GetScale());
}

bool Card::IsEvenScale() const { return IsOriginalType(TYPE_PENDULUM) && GetScale() % 2 == 0; }
bool Card::IsOddScale() const { return GetScale() % 2 == 1; }

// ---- ATK

int Card::GetAttack() const {
  return HasMonsterData(*this) ? Derive(*this, kAttack, GetBaseAttack()) : 0;
}

int Card::GetBaseAttack() const {
  return HasMonsterData(*this) ? DeriveBase(*this, Property::BaseAttack) : 0;
}

// A Trap Card keeps the statistics that it has when it is a monster, on the field or off it.
static bool HasPrintedStatistics(Card card) {
  return HasMonsterData(card) || (card->printed.type & TYPE_TRAP);
}

int Card::GetTextAttack() const {
  return HasPrintedStatistics(*this) ? (*this)->printed.attack : 0;
}

bool Card::IsAttack(AnyOf<int> values) const {
  return IsAttackKnown(*this) && values.Has(GetAttack());
}
bool Card::IsAttackAbove(int value) const { return IsAttackKnown(*this) && GetAttack() >= value; }
bool Card::IsAttackBelow(int value) const { return IsAttackKnown(*this) && GetAttack() <= value; }

bool Card::IsBaseAttack(AnyOf<int> values) const {
  return IsAttackKnown(*this) && values.Has(GetBaseAttack());
}

bool Card::HasNonZeroAttack() const { return IsFaceup() && IsMonster() && GetAttack() > 0; }

// ---- DEF

bool Card::HasDefense() const { return HasMonsterData(*this) && !IsOriginalType(TYPE_LINK); }
int Card::GetDefense() const {
  return HasDefense() ? Derive(*this, kDefense, GetBaseDefense()) : 0;
}

int Card::GetBaseDefense() const {
  return HasDefense() ? DeriveBase(*this, Property::BaseDefense) : 0;
}

int Card::GetTextDefense() const {
  return HasDefense() || ((*this)->printed.type & TYPE_TRAP) ? (*this)->printed.defense : 0;
}

bool Card::IsDefense(AnyOf<int> values) const {
  return IsDefenseKnown(*this) && values.Has(GetDefense());
}

bool Card::IsDefenseAbove(int value) const {
  return IsDefenseKnown(*this) && GetDefense() >= value;
}
bool Card::IsDefenseBelow(int value) const {
  return IsDefenseKnown(*this) && GetDefense() <= value;
}

bool Card::IsBaseDefense(AnyOf<int> values) const {
  return IsDefenseKnown(*this) && values.Has(GetBaseDefense());
}

bool Card::HasNonZeroDefense() const { return IsFaceup() && IsMonster() && GetDefense() > 0; }
