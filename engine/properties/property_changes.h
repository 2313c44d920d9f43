// What the getters share that work out a property from printed data and lasting effects.
#pragma once

#include <optional>

#include "game.h"

namespace engine {

enum class Property {
  Name,
  Archetypes,
  Type,
  Attribute,
  Race,
  Level,
  Rank,
  LeftScale,
  RightScale,
  BaseAttack,
  BaseDefense,
  Attack,
  Defense,
};

// One property of one card while it is being worked out. An effect that reads the very property
// that it changes gets the value so far, which ends the recursion.
class Derivation {
 public:
  Derivation(Card card, Property property, std::int64_t start)
      : so_far(start), card_(card), property_(property), outer_(card->derivations) {
    card->derivations = this;
  }
  Derivation(const Derivation&) = delete;
  ~Derivation() { card_->derivations = outer_; }

  // The value so far, when that property is being worked out.
  static std::optional<std::int64_t> Pending(Card card, Property property);

  std::int64_t so_far;
  bool was_read = false;

 private:
  Card card_;
  Property property_;
  Derivation* outer_;
};

// What a property of a card was worked out to be from the same start in this listing of the legal
// moves, when that asked no script: a value that the engine alone made from a state that has not
// changed since. Read it after Derivation::Pending, and keep what is worked out when it is not
// there.
class WorkedOut {
 public:
  WorkedOut(Card card, Property property, std::int64_t start, bool as_material);
  WorkedOut(const WorkedOut&) = delete;

  std::optional<std::int64_t> Known() const;
  // Kept only if no callback ran since the WorkedOut was made.
  std::int64_t Keep(std::int64_t value) const;

 private:
  bool Holds() const;

  Card card_;
  std::uint32_t bit_;
  std::int64_t start_;
  bool as_material_;
  std::uint64_t listing_;
  std::uint64_t changes_;
  int faults_;
  std::uint64_t invocations_;
};

// A code that is EFFECT_NONE stands for a kind of change that the property does not have.
using EffectCodes = std::initializer_list<EffectCode>;

// Whether any card or player has an effect of one of the codes.
inline bool AnyExists(EffectCodes codes) {
  const EffectIndex& index = game().index;
  // Unrolled, a list of constants becomes a test of each code's list.
#pragma GCC unroll 4
  for (EffectCode code : codes) {
    if (code != EFFECT_NONE && !index[code].empty()) return true;
  }
  return false;
}

// Whether an effect of one of the codes may apply to the card (MayApply).
inline bool AnyMayApply(Card card, EffectCodes codes) {
  const EffectIndex& index = game().index;
  // A code without effects is passed over inline, as in AnyExists.
#pragma GCC unroll 4
  for (EffectCode code : codes) {
    if (code != EFFECT_NONE && !index[code].empty() && MayApply(card, code)) return true;
  }
  return false;
}

// The effects of those codes that apply to the card, in the order in which they began to.
Effects ChangesTo(Card card, EffectCodes codes);
// The same for names, types and the like, where an effect with an operation applies only to a
// material, of the summons that the operation accepts. `as` may be null.
Effects IdentityChangesTo(Card card, EffectCodes codes, const AsMaterial* as);

// Left on a card by something that happened, as opposed to holding while its source does.
bool IsLingering(Effect effect);

// What Card::AssumeProperty last said of it, among the assumptions made.
std::optional<Number> LastAssumed(Card card, Assume kind);

// What Card::AssumeProperty last said of it.
inline std::optional<Number> Assumed(Card card, Assume kind) {
  if (game().assumptions.empty()) return std::nullopt;
  return LastAssumed(card, kind);
}

// It is a monster, or a monster card that is treated as something else.
inline bool HasMonsterData(Card card) {
  return (card->printed.type & TYPE_MONSTER) || card.IsMonster();
}

}  // namespace engine
