/*
 * Finds the effects that change a property of a card, puts them in order, and remembers results
 * while the legal moves are listed. A getter asks Derivation::Pending first, then
 * WorkedOut::Known, and hands a fresh result to Keep. Keep compares the counters copied when the
 * WorkedOut was made with those of now, so the object must exist before the value is worked out.
 */
#include "property_changes.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// When the effect began to apply, on the clock of the field ids.
int StartOf(Effect effect) {
  // An effect with id 10 whose source has field id 25 starts at 25; a lingering one starts at 10
  // whatever became of its source.
  Card source = IsLingering(effect) ? Card() : SourceOf(effect);
  return source ? std::max(effect->id, source->field_id) : effect->id;
}

bool BeganEarlier(Effect a, Effect b) {
  // Effects of one source can share its field id as their start, so their own ids break the tie.
  return std::pair(StartOf(a), a->id) < std::pair(StartOf(b), b->id);
}

bool AppliesToMaterial(Effect effect, const AsMaterial& as) {
  const Argument arguments[] = {as.summoned, as.type, as.player};
  Actor actor = {effect, effect.GetHandlerPlayer()};
  return static_cast<bool>(Invoke(Purpose::Consult, actor, effect->operation, arguments));
}

}  // namespace

std::optional<std::int64_t> Derivation::Pending(Card card, Property property) {
  for (Derivation* running = card->derivations; running; running = running->outer_) {
    if (running->property_ != property) continue;
    // Tells the running derivation that the effect's value was made from the one so far; Tally
    // then drops the updates that it already holds.
    running->was_read = true;
    return running->so_far;
  }
  return std::nullopt;
}

WorkedOut::WorkedOut(Card card, Property property, std::int64_t start, bool as_material)
    : card_(card),
      bit_(std::uint32_t{1} << static_cast<unsigned>(property)),
      start_(start),
      as_material_(as_material),
      listing_(game().summons.listing),
      changes_(game().Changes()),
      faults_(game().faults),
      invocations_(game().invocations) {}

bool WorkedOut::Holds() const {
  const CardState::Worked& worked = card_->worked;
  return worked.listing == listing_ && worked.changes == changes_ && worked.faults == faults_;
}

std::optional<std::int64_t> WorkedOut::Known() const {
  // While something is being worked out for the card, a value could rest on a half-finished one,
  // so the record is not used.
  if (!listing_ || card_->derivations || !Holds()) return std::nullopt;
  const CardState::Worked& worked = card_->worked;
  // A value worked out for a material holds for the card as itself, since no effect that applies
  // only to materials was found: that would have asked its operation.
  if (!((as_material_ ? worked.as_material : worked.plain | worked.as_material) & bit_)) {
    return std::nullopt;
  }
  const auto at = static_cast<std::size_t>(std::countr_zero(bit_));
  if (worked.starts[at] != start_) return std::nullopt;
  return worked.values[at];
}

std::int64_t WorkedOut::Keep(std::int64_t value) const {
  const Game& duel = game();
  if (!listing_ || card_->derivations || duel.invocations != invocations_ ||
      duel.summons.listing != listing_ || duel.Changes() != changes_ || duel.faults != faults_) {
    return value;
  }
  CardState::Worked& worked = card_->worked;
  if (!Holds()) worked = {.listing = listing_, .changes = changes_, .faults = faults_};
  const auto at = static_cast<std::size_t>(std::countr_zero(bit_));
  // The plain and material readings share one slot per property. If the kept value began at 1000
  // and this one at 1500, both bits go, or the other reading would claim a value never worked out
  // for it.
  if ((worked.plain | worked.as_material) & bit_ && worked.starts[at] != start_) {
    worked.plain &= ~bit_;
    worked.as_material &= ~bit_;
  }
  (as_material_ ? worked.as_material : worked.plain) |= bit_;
  worked.values[at] = value;
  worked.starts[at] = start_;
  return value;
}

Effects ChangesTo(Card card, EffectCodes codes) {
  Effects changes;
  for (EffectCode code : codes) {
    if (!AnyExists({code})) continue;
    Effects more = EffectsOn(card, code);
    if (changes.empty()) {
      changes = std::move(more);
    } else {
      changes.insert(changes.end(), more.begin(), more.end());
    }
  }
  if (!std::is_sorted(changes.begin(), changes.end(), BeganEarlier)) {
    std::stable_sort(changes.begin(), changes.end(), BeganEarlier);
  }
  return changes;
}

Effects IdentityChangesTo(Card card, EffectCodes codes, const AsMaterial* as) {
  Effects changes = ChangesTo(card, codes);
  std::erase_if(changes, [as](Effect effect) {
    // Without a summon to test against, an effect with an operation is dropped and its operation
    // is not run.
    return effect->operation && !(as && AppliesToMaterial(effect, *as));
  });
  return changes;
}

bool IsLingering(Effect effect) {
  return (effect->type & EFFECT_TYPE_SINGLE) && effect->reset != RESET_NONE && effect->copy_id == 0;
}

std::optional<Number> LastAssumed(Card card, Assume kind) {
  const auto& assumptions = game().assumptions;
  // Searched from the newest, so a later assumption hides an earlier one of the same kind.
  for (auto made = assumptions.rbegin(); made != assumptions.rend(); ++made) {
    if (made->card == card && made->kind == kind) return made->value;
  }
  return std::nullopt;
}

}  // namespace engine

void Card::AssumeProperty(Assume kind, Number value) const {
  if (!*this) ThrowScriptError("an empty Card was used");
  engine::game().assumptions.push_back({*this, kind, value});
}
