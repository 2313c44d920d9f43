#include "effects.h"

#include <algorithm>

#include "game.h"
#include "piles.h"

namespace engine {
namespace {

std::uint64_t ListingBit(Code code) { return std::uint64_t{1} << (code.value & 63); }

}  // namespace

bool MayHaveOwn(Card card, Code code) { return card->own_listings & ListingBit(code); }

namespace {

// Marks a test of an effect on a card as running, so that it does not ask itself.
class RunningTest {
 public:
  RunningTest(Effect effect, Card card) : tests_(game().running_tests) {
    is_first_ = std::ranges::find(tests_, std::pair(effect, card)) == tests_.end();
    tests_.emplace_back(effect, card);
  }
  RunningTest(const RunningTest&) = delete;
  ~RunningTest() { tests_.pop_back(); }

  bool is_first() const { return is_first_; }

 private:
  std::vector<std::pair<Effect, Card>>& tests_;
  bool is_first_;
};

bool IsNegated(Card card) { return (card->status & STATUS_DISABLED) || card->forbidden; }

// Face-up and, on the field, done arriving.
bool IsActive(Card card) {
  const Place& place = card->place;
  if (!(place.location & (LOCATION_ONFIELD | LOCATION_REMOVED))) return true;
  if (!(place.position & POS_FACEUP)) return false;
  return place.location == LOCATION_REMOVED || (card->status & STATUS_EFFECT_ENABLED);
}

// A rule for fixed players that another card has tied to this one. It is no effect of its bearer,
// so it holds while that card is face-down or negated.
bool IsImposedRule(Effect effect) {
  constexpr EffectFlag kFixedPlayers = EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_ABSOLUTE_TARGET;
  return (effect->flags & kFixedPlayers) == kFixedPlayers && effect->owner != effect->bearer;
}

bool ConditionHolds(Effect effect) {
  if (!effect->condition) return true;
  if (effect->condition_running) return false;
  const ScopedValue running(effect->condition_running, true);
  return Passes(effect, effect->condition);
}

bool IsOwnSide(Effect effect, Player player) {
  return player ==
         (effect->flags & EFFECT_FLAG_ABSOLUTE_TARGET ? PLAYER_0 : effect.GetHandlerPlayer());
}

bool IsInTargetRange(Effect effect, Card card) {
  if (effect->flags & (EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_SPSUM_PARAM)) return false;
  const Place& place = card->place;
  bool hidden = (place.location & LOCATION_ONFIELD) && !(place.position & POS_FACEUP);
  if (hidden && !(effect->flags & EFFECT_FLAG_SET_AVAILABLE)) return false;
  if (effect->flags & EFFECT_FLAG_IGNORE_RANGE) return true;
  if (card->being_summoned && !(effect->flags & EFFECT_FLAG_SET_AVAILABLE)) return false;
  return LocationsOf(place) &
         (IsOwnSide(effect, place.controler) ? effect->own_range : effect->opposing_range);
}

bool PassesTarget(Effect effect, Card card) {
  if (!effect->target) return true;
  RunningTest test(effect, card);
  return test.is_first() && Passes(effect, effect->target, card);
}

// What can be told without running a script.
bool MayReach(Effect effect, Card card) {
  EffectType type = effect->type;
  if (type & EFFECT_TYPE_ACTIONS) return false;
  if (type & EFFECT_TYPE_FIELD) return IsStanding(effect) && IsInTargetRange(effect, card);
  Card source = SourceOf(effect);
  if (!source) return false;
  if (type & EFFECT_TYPE_EQUIP) return source->equip_target == card && IsStanding(effect);
  if (type & EFFECT_TYPE_TARGET) {
    return Contains(source->card_targets, card) && IsStanding(effect);
  }
  return source == card && IsStanding(effect);
}

// An effect that a card was given once stays on it; one that keeps reaching for it can be resisted.
bool IsResisted(Effect effect, Card card) {
  bool reaches = effect->type & (EFFECT_TYPE_FIELD | EFFECT_TYPE_EQUIP | EFFECT_TYPE_TARGET);
  if (!reaches && !(effect->flags & EFFECT_FLAG_OWNER_RELATE)) return false;
  return effect->code != EFFECT_IMMUNE_EFFECT && IsImmune(card, effect);
}

bool Applies(Effect effect, Card card) {
  bool selects = effect->type & (EFFECT_TYPE_FIELD | EFFECT_TYPE_TARGET);
  return !effect->deleted && ConditionHolds(effect) && (!selects || PassesTarget(effect, card)) &&
         !IsResisted(effect, card);
}

template <class Test, class List>
void Collect(Code code, Test test, List& found) {
  for (Effect effect : game().index[code]) {
    if (test(effect)) found.push_back(effect);
  }
}

// In the index's order. An effect that reaches only its bearer can reach the card only from the
// card's own list, so when the code has many effects elsewhere only those that reach out are read.
template <class List>
void CollectFor(Card card, Code code, List& found) {
  if (code == EFFECT_NECRO_VALLEY && FirstEffectOn(card, EFFECT_NECRO_VALLEY_IM)) return;
  const EffectIndex& index = game().index;
  const Effects& all = index[code];
  if (all.empty()) return;
  const Effects& reaching = index.Reaching(code);
  const auto reaches = [card](Effect effect) { return MayReach(effect, card); };
  const bool own = MayHaveOwn(card, code);
  if (all.size() <= reaching.size() + (own ? card->effects.size() : 0)) {
    return Collect(code, reaches, found);
  }
  const std::size_t first = found.size();
  if (own) {
    for (Effect effect : card->effects) {
      if (effect->listed_as == code && !ReachesOthers(effect) && reaches(effect)) {
        found.push_back(effect);
      }
    }
  }
  for (Effect effect : reaching) {
    if (reaches(effect)) found.push_back(effect);
  }
  // The two parts interleave in the index; put them back in its order.
  const auto listed = [](Effect effect) { return effect->listed; };
  const auto from = found.begin() + static_cast<std::ptrdiff_t>(first);
  if (!std::ranges::is_sorted(from, found.end(), {}, listed)) {
    std::ranges::sort(from, found.end(), {}, listed);
  }
}

bool ReachesAsPlayer(Effect effect, Player player) {
  return IsStanding(effect) && ReachesPlayer(effect, player);
}

}  // namespace

const EffectIndex::Listing& EffectIndex::Sparse(Code code) const {
  static const Listing kNone;
  auto entry = sparse_.find(code.value);
  return entry == sparse_.end() ? kNone : entry->second;
}

EffectIndex::Listing& EffectIndex::Of(Code code) {
  bool dense = static_cast<std::uint32_t>(code.value) < kDense;
  return dense ? dense_[code.value] : sparse_[code.value];
}

namespace {

// Not in reach of an offer for where its card lies, as IsAtHand would find before any callback: in
// a Deck that it does not reach out of, an activation, quick or ignition effect in the Extra Deck
// whose range leaves it out, or an activation of a card in a Graveyard or banished (a card is
// activated only from the hand or the Spell & Trap Zone, and those effects work only within their
// range). The location is its bearer's.
bool LiesOutOfReach(Effect effect, Location location) {
  if (!effect->bearer || (effect->type & EFFECT_TYPE_XMATERIAL)) return false;
  if (location == LOCATION_DECK) return !(effect->range & LOCATION_DECK);
  if (location & (LOCATION_GRAVE | LOCATION_REMOVED)) {
    return (effect->type & EFFECT_TYPE_ACTIVATE) && !(effect->type & EFFECT_TYPE_CONTINUOUS);
  }
  constexpr EffectType kRanged =
      EFFECT_TYPE_ACTIVATE | EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F | EFFECT_TYPE_IGNITION;
  return location == LOCATION_EXTRA && (effect->type & kRanged) &&
         !(effect->type & EFFECT_TYPE_CONTINUOUS) && !(effect->flags & EFFECT_FLAG_FIELD_ONLY) &&
         !(effect->range & LOCATION_EXTRA);
}

bool LiesInReach(Effect effect) {
  return !effect->bearer || !LiesOutOfReach(effect, effect->bearer->place.location);
}

// Most lists of effects hold a few: room for four at the first spares the next two growths.
void ListWithRoom(Effects& effects, Effect effect) {
  if (effects.capacity() == 0) effects.reserve(4);
  effects.push_back(effect);
}

}  // namespace

void EffectIndex::Add(Code code, Effect effect) {
  effect->listed_as = code;
  effect->listed = ++listings_;
  Listing& listing = Of(code);
  ListWithRoom(listing.all, effect);
  if (ReachesOthers(effect)) {
    ListWithRoom(listing.reaching, effect);
  } else {
    effect->bearer->own_listings |= ListingBit(code);
  }
  if (effect->type & EFFECT_TYPE_QUICK_F) ++forced_quick_;
  if (effect->type & kept_types_) Keep(effect, LiesInReach(effect));
  Touch();
}

void EffectIndex::Remove(Code code, Effect effect) {
  Listing& listing = Of(code);
  std::erase(listing.all, effect);
  if (ReachesOthers(effect)) std::erase(listing.reaching, effect);
  if (effect->type & EFFECT_TYPE_QUICK_F) --forced_quick_;
  if (effect->type & kept_types_) Keep(effect, false);
  Touch();
}

bool ReachesOthers(Effect effect) {
  constexpr EffectType kReaching =
      EFFECT_TYPE_FIELD | EFFECT_TYPE_EQUIP | EFFECT_TYPE_TARGET | EFFECT_TYPE_XMATERIAL;
  return !effect->bearer || (effect->type & kReaching);
}

std::vector<EffectIndex::Kept>* EffectIndex::KeptFor(Code code) const {
  const auto at = static_cast<std::uint32_t>(code.value) - kFirstOffered;
  if (at < dense_outside_.size()) return &dense_outside_[at];
  auto found = sparse_outside_.find(code.value);
  return found == sparse_outside_.end() ? nullptr : &found->second;
}

const Effects& EffectIndex::KeepOutsideTheDecks(Code code, EffectType types) const {
  const auto at = static_cast<std::uint32_t>(code.value) - kFirstOffered;
  std::vector<Kept>& of_code =
      at < dense_outside_.size() ? dense_outside_[at] : sparse_outside_[code.value];
  auto kept = std::ranges::find(of_code, types, &Kept::types);
  if (kept != of_code.end()) return kept->effects;
  Kept& made = of_code.emplace_back(Kept{.types = types});
  kept_types_ |= types;
  for (Effect effect : (*this)[code]) {
    if ((effect->type & types) && LiesInReach(effect)) made.effects.push_back(effect);
  }
  return made.effects;
}

void EffectIndex::Keep(Effect effect, bool in_reach) {
  if (!(effect->type & kept_types_)) return;
  std::vector<Kept>* of_code = KeptFor(effect->listed_as);
  if (!of_code) return;
  for (Kept& kept : *of_code) {
    if (!(effect->type & kept.types)) continue;
    Effects& effects = kept.effects;
    auto at = std::ranges::lower_bound(effects, effect->listed, {},
                                       [](Effect listed) { return listed->listed; });
    const bool there = at != effects.end() && *at == effect;
    if (in_reach && !there) {
      effects.insert(at, effect);
    } else if (!in_reach && there) {
      effects.erase(at);
    }
  }
}

void EffectIndex::MoveKept(Card card, Location from, Location to) {
  for (Effect effect : card->effects) {
    if (!(effect->type & kept_types_)) continue;
    if (LiesOutOfReach(effect, from) != LiesOutOfReach(effect, to)) {
      Keep(effect, !LiesOutOfReach(effect, to));
    }
  }
}

void EffectIndex::RangeChanged(Effect effect) {
  Keep(effect, LiesInReach(effect));
  Touch();
}

namespace {

// IsInRange for an effect with a bearer, whose source is given. In line in IsStanding, which most
// lookups ask.
[[gnu::always_inline]] inline bool IsInRangeFrom(Effect effect, Card source) {
  if (!source) return false;
  const EffectType type = effect->type;
  if ((type & EFFECT_TYPE_XMATERIAL) && !effect->range) return true;
  bool ranged = (effect->flags & EFFECT_FLAG_SINGLE_RANGE) ||
                (type & (EFFECT_TYPE_FIELD | EFFECT_TYPE_ACTIVATE | EFFECT_TYPE_IGNITION |
                         EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F));
  if (!ranged) return true;
  // The places of a card take in its location, so only a range that leaves that out needs them.
  const Place& place = source->place;
  return (place.location & effect->range) || (LocationsOf(place) & effect->range);
}

// IsSuppressed, for the effect's source.
bool IsSuppressedFrom(Effect effect, Card source) {
  if (effect->flags & EFFECT_FLAG_CANNOT_DISABLE) return false;
  if ((effect->flags & EFFECT_FLAG_OWNER_RELATE) && effect->owner && IsNegated(effect->owner)) {
    return true;
  }
  if (!source || !IsNegated(source) || IsImposedRule(effect)) return false;
  if (effect->type & (EFFECT_TYPE_FIELD | EFFECT_TYPE_EQUIP | EFFECT_TYPE_TARGET |
                      EFFECT_TYPE_XMATERIAL | EFFECT_TYPE_ACTIONS)) {
    return true;
  }
  // What another card put on it is not its own effect, and a card can negate itself.
  bool negates = effect->code == EFFECT_DISABLE || effect->code == EFFECT_DISABLE_EFFECT;
  return effect->owner == source && !negates;
}

}  // namespace

bool IsInRange(Effect effect) { return !effect->bearer || IsInRangeFrom(effect, SourceOf(effect)); }

bool IsSuppressed(Effect effect) { return IsSuppressedFrom(effect, SourceOf(effect)); }

// Most lookups ask this, so the usual answers (an effect that cannot be negated, or one whose
// card is neither negated nor forbidden and owes nothing to its owner) are found in line.
bool IsStanding(Effect effect) {
  const EffectState& state = *effect.operator->();
  if (state.deleted) return false;
  const EffectFlag flags = state.flags;
  if ((flags & EFFECT_FLAG_OWNER_RELATE) && state.owner &&
      state.owner->real_field_id != state.owner_field_id) {
    return false;
  }
  if (!state.bearer) return true;
  const Card source = SourceOf(effect);
  if (!IsInRangeFrom(effect, source)) return false;
  constexpr EffectFlag kFixedPlayers = EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_ABSOLUTE_TARGET;
  const bool imposed = (flags & kFixedPlayers) == kFixedPlayers && state.owner != state.bearer;
  if (imposed && (source->place.position & POS_FACEDOWN)) return !IsSuppressedFrom(effect, source);
  // A face-down Equip Card keeps reaching its monster only through what is marked so.
  const EffectType type = state.type;
  const bool set_available = flags & EFFECT_FLAG_SET_AVAILABLE;
  const bool needs_active = (type & (EFFECT_TYPE_FIELD | EFFECT_TYPE_TARGET)) ||
                            ((type & EFFECT_TYPE_EQUIP) && !set_available) ||
                            ((flags & EFFECT_FLAG_SINGLE_RANGE) && !set_available);
  if (needs_active && !IsActive(source)) return false;
  if (flags & EFFECT_FLAG_CANNOT_DISABLE) return true;
  if (!(flags & EFFECT_FLAG_OWNER_RELATE) && !IsNegated(source)) return true;
  return !IsSuppressedFrom(effect, source);
}

bool IsInForce(Effect effect) { return IsStanding(effect) && ConditionHolds(effect); }

bool HoldsWhileSet(Effect effect) {
  return !effect->deleted && effect->bearer && IsInRange(effect) && !IsSuppressed(effect) &&
         ConditionHolds(effect);
}

bool Covers(Effect effect, Card card) {
  return IsInTargetRange(effect, card) && PassesTarget(effect, card);
}

bool ReachesPlayer(Effect effect, Player player) {
  return (effect->flags & EFFECT_FLAG_PLAYER_TARGET) && !(effect->type & EFFECT_TYPE_ACTIONS) &&
         player.IsReal() &&
         (IsOwnSide(effect, player) ? effect->own_range : effect->opposing_range);
}

bool IsImmune(Card card, Effect effect) {
  if (!effect || (effect->flags & EFFECT_FLAG_IGNORE_IMMUNE)) return false;
  // Most duels list no immunity at all, or only for a while.
  if (game().index[EFFECT_IMMUNE_EFFECT].empty()) return false;
  for (Effect immunity : EffectsOn(card, EFFECT_IMMUNE_EFFECT)) {
    RunningTest test(immunity, card);
    if (test.is_first() && ValueOf(immunity, effect, card)) return true;
  }
  return false;
}

bool ResistsActor(Card card) { return IsImmune(card, game().actor.effect); }

bool MayApply(Card card, Code code) {
  const EffectIndex& index = game().index;
  const Effects& all = index[code];
  if (all.empty()) return false;
  if (code == EFFECT_NECRO_VALLEY) return true;
  const auto reaches = [card](Effect effect) { return MayReach(effect, card); };
  if (std::ranges::any_of(index.Reaching(code), reaches)) return true;
  return MayHaveOwn(card, code) && std::ranges::any_of(card->effects, [&](Effect effect) {
           return effect->listed_as == code && !ReachesOthers(effect) && reaches(effect);
         });
}

namespace {

// The walks of the lookups below, kept out of line so that a lookup of a code with nothing listed,
// as most are, sets up nothing for them.

[[gnu::noinline]] Effects ApplyingOn(Card card, Code code) {
  Effects effects;
  CollectFor(card, code, effects);
  std::erase_if(effects, [card](Effect effect) { return !Applies(effect, card); });
  return effects;
}

[[gnu::noinline]] Effect FirstApplyingOn(Card card, Code code) {
  FewEffects candidates;
  CollectFor(card, code, candidates);
  for (Effect effect : candidates) {
    if (Applies(effect, card)) return effect;
  }
  return {};
}

[[gnu::noinline]] Effects ApplyingTo(Player player, Code code) {
  Effects effects;
  Collect(
      code, [player](Effect effect) { return ReachesAsPlayer(effect, player); }, effects);
  std::erase_if(effects, [](Effect effect) { return !ConditionHolds(effect); });
  return effects;
}

[[gnu::noinline]] Effect FirstApplyingTo(Player player, Code code) {
  FewEffects candidates;
  Collect(
      code, [player](Effect effect) { return ReachesAsPlayer(effect, player); }, candidates);
  for (Effect effect : candidates) {
    if (ConditionHolds(effect)) return effect;
  }
  return {};
}

bool ListsNone(Code code) { return game().index[code].empty(); }

}  // namespace

// Most codes asked about have no effect at all, and need no room for a snapshot. A lookup of the
// Necro Valley asks first whether the card is immune to it, whatever is listed.
Effects EffectsOn(Card card, Code code) {
  if (code != EFFECT_NECRO_VALLEY && ListsNone(code)) return {};
  return ApplyingOn(card, code);
}

Effects EffectsOnUnlessImmune(Card card, Code code) {
  if (ListsNone(code)) return {};
  Effects effects;
  CollectFor(card, code, effects);
  std::erase_if(effects, [card](Effect effect) {
    bool selects = effect->type & (EFFECT_TYPE_FIELD | EFFECT_TYPE_TARGET);
    return effect->deleted || !ConditionHolds(effect) || (selects && !PassesTarget(effect, card));
  });
  return effects;
}

Effect FirstEffectOn(Card card, Code code) {
  if (ListsNone(code)) return {};
  return FirstApplyingOn(card, code);
}

Effects EffectsOn(Player player, Code code) {
  if (ListsNone(code)) return {};
  return ApplyingTo(player, code);
}

Effect FirstEffectOn(Player player, Code code) {
  if (ListsNone(code)) return {};
  return FirstApplyingTo(player, code);
}

Effects EffectsInForce(Code code) {
  Effects effects;
  Collect(code, IsStanding, effects);
  std::erase_if(effects, [](Effect effect) { return !ConditionHolds(effect); });
  return effects;
}

}  // namespace engine

using namespace engine;

Effect Card::IsHasEffect(Code code) const { return FirstEffectOn(*this, code); }

Effect Card::IsHasEffect(Code code, Player user) const {
  for (Effect effect : EffectsOn(*this, code)) {
    if (effect.CheckCountLimit(user)) return effect;
  }
  return {};
}

Effects Card::GetCardEffect(Code code) const { return EffectsOn(*this, code); }

int Card::GetEffectCount(Code code) const {
  return static_cast<int>(EffectsOn(*this, code).size());
}

Effects Card::GetOwnEffects() const {
  Effects own = (*this)->effects;
  std::erase_if(own, [](Effect effect) { return !(effect->flags & EFFECT_FLAG_INITIAL); });
  return own;
}

bool Card::IsImmuneToEffect(Effect effect) const { return IsImmune(*this, effect); }

Effect Duel::IsPlayerAffectedByEffect(Player player, Code code) {
  return FirstEffectOn(player, code);
}

Effects Duel::GetPlayerEffect(Player player, Code code) { return EffectsOn(player, code); }
