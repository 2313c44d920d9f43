// The fields of an effect record.
#include <cstdio>

#include "game.h"

using namespace engine;

namespace {

// Bits of the property word that the engine keeps, whatever a script sets.
constexpr EffectFlag kEngineFlags = EFFECT_FLAG_INITIAL | EFFECT_FLAG_FUNC_VALUE |
                                    EFFECT_FLAG_COUNT_LIMIT | EFFECT_FLAG_FIELD_ONLY |
                                    EFFECT_FLAG_ABSOLUTE_TARGET;

// An effect with no label object yields an empty T, so a script may ask without checking first.
// Only an object of a different kind throws.
template <class T>
T LabelObjectOf(Effect effect) {
  if (const T* object = std::get_if<T>(&effect->label_object)) return *object;
  if (effect.HasLabelObject()) ThrowScriptError("the label object is of another kind");
  return {};
}

// The target with a probe that passes. A target test is still answered, and the copy is made
// where the target was, so that two copies of a card still have like effects.
Callback PassingProbe(Callback target) {
  // An effect without a target stays without one, rather than gaining a target that does nothing
  // but pass.
  if (!target) return target;
  SourceLine where = target.where();
  auto passing = [target = std::move(target)](const Call& call) {
    // A probe passes without running the action's target. A call with chkc set still reaches it,
    // probe or not, since that asks about one particular card.
    return (!call.chkc && call.IsProbe()) || static_cast<bool>(target(call));
  };
  return Callback(std::move(passing), where);
}

}  // namespace

// The owner is left empty, which is what IsGlobalEffect tests; CreateEffect fills it in.
Effect Effect::GlobalEffect() { return Effect(&game().effects.make_back()); }

Effect Effect::CreateEffect(Card owner) {
  if (!owner) ThrowScriptError("an effect is created for an empty Card");
  Effect effect = GlobalEffect();
  effect->owner = owner;
  return effect;
}

Effect Effect::Clone() const {
  NoteChangeOf(*this);
  (*this)->cloned = true;
  // The copy takes the labels, callbacks, ranges and action_flags as they stand, then loses what
  // ties the original to its registration. With id 0 and no bearer it counts as unregistered, so
  // SetRange on it leaves the index alone. Its uses start from zero.
  EffectState& copy = game().effects.emplace_back(*state_);
  copy.id = copy.copy_id = copy.count.used = 0;
  copy.bearer = {};
  copy.deleted = copy.cloned = copy.condition_running = false;
  copy.flags &= ~(EFFECT_FLAG_INITIAL | EFFECT_FLAG_FIELD_ONLY);
  return Effect(&copy);
}

Effect Effect::SetDescription(StringId description) const {
  NoteChangeOf(*this);
  (*this)->description = description;
  return *this;
}

Effect Effect::SetCategory(Category category) const {
  NoteChangeOf(*this);
  (*this)->category = category;
  return *this;
}

Effect Effect::AddCategory(Category category) const {
  return SetCategory(GetCategory() | category);
}

// Replaces both property words, except that the bits in kEngineFlags keep their present value
// whatever is passed. Flags that Does recorded in action_flags must be among those passed: if an
// action gave 0x30 and the call passes 0x10, 0x20 is dropped and the call throws before either
// word is written.
Effect Effect::SetProperty(EffectFlag flags, EffectFlag2 flags2) const {
  NoteChangeOf(*this);
  if (EffectFlag dropped = (*this)->action_flags & ~flags) {
    // The longest text is 0x, sixteen hex digits and the terminator, 19 characters in all.
    char bits[24];
    std::snprintf(bits, sizeof bits, "0x%llx", static_cast<unsigned long long>(+dropped));
    std::string message =
        std::string("SetProperty drops the flags ") + bits +
        " that its action gave: add flags with AddProperty, or say RemoveProperty";
    ThrowScriptError(message.c_str());
  }
  (*this)->flags = (GetProperty() & kEngineFlags) | (flags & ~kEngineFlags);
  (*this)->flags2 = flags2;
  return *this;
}

// Passes the present flags along with the new ones, so it cannot trip the check for dropped action
// flags.
Effect Effect::AddProperty(EffectFlag flags, EffectFlag2 flags2) const {
  return SetProperty(GetProperty() | flags, GetProperty2() | flags2);
}

// The flags leave action_flags first, or SetProperty would throw for dropping them. Engine-kept
// bits survive this call too, as SetProperty restores them.
Effect Effect::RemoveProperty(EffectFlag flags) const {
  (*this)->action_flags = (*this)->action_flags & ~flags;
  return SetProperty(GetProperty() & ~flags, GetProperty2());
}

Effect Effect::SetRange(Location range) const {
  NoteChangeOf(*this);
  // An activation keeps the range that its type gives it, unless it is given another.
  if (range != LOCATION_NONE || !IsHasType(EFFECT_TYPE_ACTIVATE)) (*this)->range = range;
  // Until it is registered, the index does not hold it.
  if (state_->id != 0 && !state_->deleted && !state_->is_flag) game().index.RangeChanged(*this);
  return *this;
}

Effect Effect::WhileIn(Location range) const {
  return SetRange(range).AddProperty(EFFECT_FLAG_SINGLE_RANGE);
}

Effect Effect::SetTargetRange(Location own, Location opposing) const {
  NoteChangeOf(*this);
  (*this)->own_range = own;
  (*this)->opposing_range = opposing;
  (*this)->flags &= ~EFFECT_FLAG_ABSOLUTE_TARGET;
  return *this;
}

Effect Effect::SetTargetRange(Side players) const {
  // Side::You gives true and false, Side::Opponent false and true, and any other side true for
  // both.
  return SetTargetRange(Location{players != Side::Opponent}, Location{players != Side::You});
}

// Here the two range fields hold something else: own_range the position, and opposing_range
// whether the field is the opponent's. EFFECT_FLAG_SPSUM_PARAM marks that they are to be read this
// way.
Effect Effect::SetTargetRange(Position position, Side field) const {
  NoteChangeOf(*this);
  (*this)->own_range = position;
  (*this)->opposing_range = field == Side::Opponent;
  (*this)->flags |= EFFECT_FLAG_SPSUM_PARAM;
  return *this;
}

Effect Effect::SetAbsoluteRange(Player player, Location own, Location opposing) const {
  if (player != PLAYER_0) std::swap(own, opposing);
  // The flag is added after SetTargetRange, which clears it. The swap above puts the ranges in
  // PLAYER_0's order: for the other player, own ends up in opposing_range.
  SetTargetRange(own, opposing)->flags |= EFFECT_FLAG_ABSOLUTE_TARGET;
  return *this;
}

Effect Effect::SetAbsoluteRange(Player player, Side players) const {
  return SetAbsoluteRange(player, Location{players != Side::Opponent},
                          Location{players != Side::You});
}

Effect Effect::SetCountLimit(int count, CountCode code, CountKind kind) const {
  // The whole limit is replaced, so uses counted so far are not carried over. Without the flag set
  // below, CheckCountLimit would pass without looking at the limit.
  NoteChangeOf(*this);
  (*this)->count = {.max = count, .code = code, .kind = kind};
  (*this)->flags |= EFFECT_FLAG_COUNT_LIMIT;
  return *this;
}

Effect Effect::SetHintTiming(Timing own_turn, Timing opponents_turn) const {
  NoteChangeOf(*this);
  (*this)->hint_timing[0] = own_turn;
  (*this)->hint_timing[1] = opponents_turn;
  return *this;
}

Effect Effect::SetHintTiming(Timing either_turn) const {
  return SetHintTiming(either_turn, either_turn);
}

Effect Effect::SetOwnerPlayer(Player player) const {
  NoteChangeOf(*this);
  (*this)->owner_player = player;
  return *this;
}

Effect Effect::SetCondition(Callback condition) const {
  NoteChangeOf(*this);
  (*this)->condition = std::move(condition);
  return *this;
}

Effect Effect::SetCost(Callback cost) const {
  NoteChangeOf(*this);
  (*this)->cost = std::move(cost);
  return *this;
}

// Forgets any action_probe, since that describes the target an action gave. Does therefore has to
// set it after calling this.
Effect Effect::SetTarget(Callback target) const {
  NoteChangeOf(*this);
  (*this)->target = std::move(target);
  (*this)->action_probe = EffectState::ActionProbe::kNone;
  return *this;
}

Effect Effect::SetOperation(Callback operation) const {
  NoteChangeOf(*this);
  (*this)->operation = std::move(operation);
  return *this;
}

Effect Effect::SetValue(Callback value) const {
  NoteChangeOf(*this);
  (*this)->flags &= ~EFFECT_FLAG_FUNC_VALUE;
  // Asked before the value is moved from on the next line.
  if (value.IsFunction()) (*this)->flags |= EFFECT_FLAG_FUNC_VALUE;
  (*this)->value = std::move(value);
  return *this;
}

// Takes on an action's flags, category, operation and target. Whether the effect is forced is read
// from its type at this moment, so the type must be set before this call. The flags are added to
// those of earlier actions, while the operation and target replace the earlier ones.
Effect Effect::Does(const Action& action) const {
  AddProperty(action.property);
  (*this)->action_flags = (*this)->action_flags | action.property;
  AddCategory(action.category).SetOperation(action.operation);
  using Probe = Action::Probe;
  const bool by_effect = action.probe == Probe::kByEffect && action.target;
  const bool forced = StartsByItself((*this)->type);
  // A by-effect probe on a forced effect is made to pass, since such an effect starts by itself;
  // action_probe still records that the action had a probe of its own.
  if (action.probe == Probe::kPasses || (by_effect && forced)) {
    SetTarget(PassingProbe(action.target));
  } else {
    SetTarget(action.target);
  }
  if (by_effect) {
    (*this)->action_probe =
        forced ? EffectState::ActionProbe::kForForced : EffectState::ActionProbe::kForOther;
  }
  return *this;
}

Effect Effect::SetLabel(Number label) const { return SetLabel({label}); }

Effect Effect::SetLabel(std::initializer_list<Number> labels) const {
  NoteChangeOf(*this);
  (*this)->labels = labels;
  return *this;
}

Effect Effect::SetLabels(const std::vector<int>& labels) const {
  NoteChangeOf(*this);
  (*this)->labels.assign(labels.begin(), labels.end());
  return *this;
}

Number Effect::LabelAt(int index) const {
  // A negative index turns into a huge unsigned number and so yields an empty Number, like one
  // past the end.
  return static_cast<std::size_t>(index) < (*this)->labels.size() ? state_->labels[index]
                                                                  : Number();
}

std::vector<int> Effect::GetLabels() const {
  std::vector<int> labels;
  for (Number label : (*this)->labels) labels.push_back(label.As<int>());
  return labels;
}

Effect Effect::SetLabelObject(Card card) const {
  NoteChangeOf(*this);
  // An empty card is stored as no label object at all, so HasLabelObject is false afterwards.
  if (!card) return ClearLabelObject();
  NoteWriteTo(card);
  card->kept_in_label = true;
  (*this)->label_object = card;
  return *this;
}

// Unlike an empty card or effect, an empty group is still stored, so HasLabelObject is true and
// asking for a Card then throws.
Effect Effect::SetLabelObject(Group group) const {
  NoteChangeOf(*this);
  for (Card card : group) {
    NoteWriteTo(card);
    card->kept_in_label = true;
  }
  (*this)->label_object = group;
  return *this;
}

Effect Effect::SetLabelObject(Effect effect) const {
  NoteChangeOf(*this);
  if (!effect) return ClearLabelObject();
  (*this)->label_object = effect;
  return *this;
}

Effect Effect::ClearLabelObject() const {
  NoteChangeOf(*this);
  (*this)->label_object = std::monostate();
  return *this;
}

Effect Effect::CopyLabelsFrom(Effect other) const {
  NoteChangeOf(*this);
  (*this)->labels = other->labels;
  (*this)->label_object = other->label_object;
  return *this;
}

bool Effect::HasLabelObject() const { return (*this)->label_object.index() != 0; }

template <>
Card Effect::GetLabelObject<Card>() const {
  return LabelObjectOf<Card>(*this);
}

template <>
Group Effect::GetLabelObject<Group>() const {
  return LabelObjectOf<Group>(*this);
}

template <>
Effect Effect::GetLabelObject<Effect>() const {
  return LabelObjectOf<Effect>(*this);
}

bool Effect::IsDeleted() const { return (*this)->deleted; }

StringId Effect::GetDescription() const { return (*this)->description; }

EffectType Effect::GetType() const { return (*this)->type; }

Code Effect::GetCode() const { return (*this)->code; }

Category Effect::GetCategory() const { return (*this)->category; }

EffectFlag Effect::GetProperty() const { return (*this)->flags; }

EffectFlag2 Effect::GetProperty2() const { return (*this)->flags2; }

Location Effect::GetRange() const { return (*this)->range; }

int Effect::GetFieldID() const { return (*this)->id; }

Card Effect::GetOwner() const { return (*this)->owner; }

Callback Effect::GetCondition() const { return (*this)->condition; }

Callback Effect::GetCost() const { return (*this)->cost; }

Callback Effect::GetTarget() const { return (*this)->target; }

Callback Effect::GetOperation() const { return (*this)->operation; }

Callback Effect::GetValue() const { return (*this)->value; }

Card Effect::GetHandler() const {
  // A lent effect answers with the monster it is attached to, and others with their bearer. The
  // owner is the last resort, for an effect that has no bearer, such as a player's.
  if (Card source = SourceOf(*this)) return source;
  // A lent effect stays with the monster that used it, though its cost may detach the lender.
  if (state_->active_holder) return state_->active_holder;
  return state_->bearer ? state_->bearer : state_->owner;
}

Player Effect::GetOwnerPlayer() const {
  // An owner player that was set wins. Otherwise the answer is whoever controls the owner card
  // now, so it can change as control does. With no owner either, the stored value is returned
  // though it names no real player.
  if ((*this)->owner_player.IsReal() || !state_->owner) return state_->owner_player;
  return state_->owner->place.controler;
}

Player Effect::GetHandlerPlayer() const {
  // The bearer is tested first because GetHandler falls back to the owner card, whose controller
  // need not be the player set by SetOwnerPlayer.
  return (*this)->bearer ? GetHandler()->place.controler : GetOwnerPlayer();
}

bool Effect::IsHasType(EffectType type) const { return GetType() & type; }

bool Effect::IsHasCategory(Category category) const { return GetCategory() & category; }

bool Effect::IsHasProperty(EffectFlag flags, EffectFlag2 flags2) const {
  // One shared bit in either word is enough; it does not ask for all the flags given.
  return (GetProperty() & flags) || (GetProperty2() & flags2);
}

bool Effect::IsGlobalEffect() const { return !GetOwner(); }

// Read from the tags on the cost, so the cost itself is not run.
bool Effect::HasSelfDiscardCost() const { return (*this)->cost.tags() & COST_SELF_DISCARD; }

bool Effect::HasSelfChangePositionCost() const {
  return (*this)->cost.tags() & COST_SELF_CHANGE_POSITION;
}
