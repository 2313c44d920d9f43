// The effect index: which effects exist, and which of them apply now. No callback's answer is ever
// cached. The lists returned are snapshots, in order of registration, so callbacks may add and
// reset effects while one is walked.
#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "state.h"

namespace engine {

inline constexpr EffectType kActivatedTypes =
    EFFECT_TYPE_ACTIVATE | EFFECT_TYPE_FLIP | EFFECT_TYPE_IGNITION | EFFECT_TYPE_TRIGGER_O |
    EFFECT_TYPE_QUICK_O | EFFECT_TYPE_TRIGGER_F | EFFECT_TYPE_QUICK_F;

// An effect that starts by itself once it may: a forced trigger, a FLIP effect that does not ask,
// or a forced quick effect.
inline bool StartsByItself(EffectType type) {
  if (type & EFFECT_TYPE_QUICK_F) return true;
  return (type & EFFECT_TYPE_TRIGGER_F) && !(type & EFFECT_TYPE_TRIGGER_O);
}

// Codes under which effects without an event of their own are also listed.
inline constexpr Code kIgnitionEffects = 380;
inline constexpr Code kGrantEffects = 381;

// A few effects held in place, and any more on the heap: a snapshot that most often holds none or
// one, as that which a lookup for the first effect that applies walks, or the effects that may
// listen to an event. The room held in place is not cleared as it is made, since most hold none.
class FewEffects {
 public:
  FewEffects() {}
  FewEffects(const FewEffects&) = delete;
  FewEffects& operator=(const FewEffects&) = delete;

  void push_back(Effect effect) {
    if (size_ < kHeld) {
      std::construct_at(&held_[size_++], effect);
    } else {
      if (more_.empty()) more_.assign(held_, held_ + kHeld);
      more_.push_back(effect);
      ++size_;
    }
  }
  const Effect* begin() const { return size_ <= kHeld ? held_ : more_.data(); }
  const Effect* end() const { return begin() + size_; }
  Effect* begin() { return size_ <= kHeld ? held_ : more_.data(); }
  Effect* end() { return begin() + size_; }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kHeld = 8;
  static_assert(std::is_trivially_destructible_v<Effect> && std::is_trivially_copyable_v<Effect>);
  // Only the first size_ of them, up to kHeld, have been made.
  union {
    Effect held_[kHeld];
  };
  Effects more_;
  std::size_t size_ = 0;
};

class EffectIndex {
 public:
  // Every live effect of a code or event, wherever its card is. Copy it before running a callback.
  const Effects& operator[](Code code) const { return At(code).all; }
  // Of those, the ones that may reach a card other than their bearer: a player's, and field,
  // equip, target and lent effects. The rest, in order, are each in their bearer's effects.
  const Effects& Reaching(Code code) const { return At(code).reaching; }
  void Add(Code code, Effect effect);
  void Remove(Code code, Effect effect);
  // Those of some types, less the effects of cards in a Deck that do not reach out of it, the
  // activations, quick and ignition effects of cards in the Extra Deck whose range leaves it out,
  // and the activations of cards in a Graveyard or banished, which could not be activated there:
  // most of a duel's effects. Made at the first look for the code and types, then kept up to date
  // in place as effects are listed, unlisted or given a new range and as cards move, and copied
  // like the rest before a callback runs. A list already kept for a dense code is found in line.
  const Effects& OutsideTheDecks(Code code, EffectType types) const {
    const auto at = static_cast<std::uint32_t>(code.value) - kFirstOffered;
    if (at < dense_outside_.size()) {
      for (const Kept& kept : dense_outside_[at]) {
        if (kept.types == types) return kept.effects;
      }
    }
    return KeepOutsideTheDecks(code, types);
  }
  // A card is about to move from one location to another.
  void Moving(Card card, Location from, Location to) {
    if (kept_types_) MoveKept(card, from, to);
  }
  // A listed effect was given a new range.
  void RangeChanged(Effect effect);
  // A card entered or left a Deck or the Extra Deck, or an effect's range changed.
  void Touch() { ++changes_; }
  // Advances with every Touch, and whenever an effect is listed or unlisted.
  std::uint64_t Changes() const { return changes_; }
  // Some forced quick effect is listed, under whatever code. Few duels have one.
  bool ListsForcedQuick() const { return forced_quick_ > 0; }

  Effects timed;  // those that end at a phase or with the chain, flags included
  Cards with_timed_relations;
  Effects of_players;

 private:
  static constexpr std::uint32_t kDense = 512;
  struct Listing {
    Effects all, reaching;
  };
  const Listing& At(Code code) const {
    return static_cast<std::uint32_t>(code.value) < kDense ? dense_[code.value] : Sparse(code);
  }
  const Listing& Sparse(Code code) const;
  Listing& Of(Code code);

  std::array<Listing, kDense> dense_;
  std::unordered_map<std::int32_t, Listing> sparse_;
  std::uint64_t listings_ = 0;
  struct Kept {
    EffectType types = EFFECT_TYPE_NONE;
    Effects effects;
  };
  std::vector<Kept>* KeptFor(Code code) const;
  // OutsideTheDecks for a sparse code, or at the first look for a code and types.
  const Effects& KeepOutsideTheDecks(Code code, EffectType types) const;
  // Takes the effect into the kept lists of its code, or leaves it out, in the index's order.
  void Keep(Effect effect, bool in_reach);
  void MoveKept(Card card, Location from, Location to);
  // Offers are asked of kIgnitionEffects and of events, which come after it among the dense codes,
  // each of a few sets of types.
  static constexpr auto kFirstOffered = static_cast<std::uint32_t>(kIgnitionEffects.value);
  mutable std::array<std::vector<Kept>, kDense - kFirstOffered> dense_outside_;
  mutable std::unordered_map<std::int32_t, std::vector<Kept>> sparse_outside_;
  // The types of every kept list: an effect of none of them is in none.
  mutable EffectType kept_types_ = EFFECT_TYPE_NONE;
  std::uint64_t changes_ = 1;
  int forced_quick_ = 0;
};

// Registers without asking about immunity, and without the shared layer's hook.
void Attach(Effect effect, Card bearer);
void Attach(Effect effect, Player player);
void Remove(Effect effect);
// The effect may reach a card other than its bearer. Fixed at registration, as type and bearer are.
bool ReachesOthers(Effect effect);
// Whether the card may have an effect of its own, one that reaches no other card, that the index
// lists under the code. False means that it has none.
bool MayHaveOwn(Card card, Code code);

// The card that the effect works from: its bearer, or the Xyz monster that it is lent to. Empty for
// a player's effect, and for a lent one whose card is not a material.
inline Card SourceOf(Effect effect) {
  Card bearer = effect->bearer;
  return bearer && (effect->type & EFFECT_TYPE_XMATERIAL) ? bearer->overlay_target : bearer;
}
bool IsInRange(Effect effect);
// Its card is negated or forbidden, and the effect is one that this stops.
bool IsSuppressed(Effect effect);
// A lasting effect is live, in range, on a face-up and enabled card and not suppressed.
bool IsStanding(Effect effect);
// Standing, and its condition (e) holds.
bool IsInForce(Effect effect);
// In force on its own card, face-down as the card may be: what a Set card says of itself.
bool HoldsWhileSet(Effect effect);
// The card lies within a field effect's target range and passes its target (e, c).
bool Covers(Effect effect, Card card);
bool ReachesPlayer(Effect effect, Player player);
// No card is immune to an empty effect, which stands for the rules.
bool IsImmune(Card card, Effect effect);
// The effect being applied cannot touch the card.
bool ResistsActor(Card card);

// Whether an effect of the code may apply to the card, as far as can be told without running a
// script: false only when EffectsOn would find none.
bool MayApply(Card card, Code code);
// The single, equip and field effects of a code that apply to the card now.
Effects EffectsOn(Card card, Code code);
// Those that would apply to it now if it were unaffected by none of them.
Effects EffectsOnUnlessImmune(Card card, Code code);
Effect FirstEffectOn(Card card, Code code);
// The player-target effects of a code that apply to the player now. Their targets are not asked.
Effects EffectsOn(Player player, Code code);
Effect FirstEffectOn(Player player, Code code);
// All lasting effects of a code that are in force, whatever they reach.
Effects EffectsInForce(Code code);

}  // namespace engine
