// Effects entering and leaving the duel.
#include <algorithm>

#include "game.h"
#include "shapes.h"

namespace engine {
namespace {

// The code under which the index lists an effect.
Code ListingOf(Effect effect) {
  if (effect->type & EFFECT_TYPE_GRANT) return kGrantEffects;
  return effect->type & EFFECT_TYPE_IGNITION ? kIgnitionEffects : effect->code;
}

bool IsTimed(Effect effect) { return effect->reset & (RESET_PHASE | RESET_CHAIN); }

Effects& ListHolding(Effect effect) {
  if (effect->bearer) return effect->is_flag ? effect->bearer->flags : effect->bearer->effects;
  return effect->is_flag ? game().players[effect->reset_player].flags : game().index.of_players;
}

void Enter(Effect effect) {
  Game& duel = game();
  effect->id = duel.NextFieldId();
  if (effect->owner) effect->owner_field_id = effect->owner->real_field_id;
  effect->registered_in = duel.turn.count;
  NoteWriteOf(effect);
  Effects& holding = ListHolding(effect);
  // A card holds a few effects: room for four at the first spares the next two growths.
  if (holding.capacity() == 0) holding.reserve(4);
  holding.push_back(effect);
  if (!effect->is_flag) duel.index.Add(ListingOf(effect), effect);
  if (IsTimed(effect)) duel.index.timed.push_back(effect);
}

// Does chose the probe of an action's target by the effect's type as it was then.
void RequireTypeBeforeAction(Effect effect) {
  using ActionProbe = EffectState::ActionProbe;
  if (effect->action_probe == ActionProbe::kNone) return;
  if ((effect->action_probe == ActionProbe::kForForced) != StartsByItself(effect->type)) {
    ThrowScriptError(
        "the effect's type changed after Does: whether its action's probe passes depends on it");
  }
}

void RequireRegistrable(Effect effect) {
  if (effect->id != 0) ThrowScriptError("an effect is registered twice");
  RequireTypeBeforeAction(effect);
  CheckShapes(effect);
}

// Marks what initial_effect registers. False for an effect that a copy does not take over: one
// that is uncopyable, unless it belongs with effects that are copied and must go with them.
bool AdoptInitialEffect(Effect effect) {
  const Game::Initialising& initialising = game().initialising;
  if (initialising.copy_id == 0) {
    effect->flags |= EFFECT_FLAG_INITIAL;
    return true;
  }
  effect->copy_id = initialising.copy_id;
  effect.SetReset(initialising.reset, initialising.reset_count);
  return !(effect->flags & EFFECT_FLAG_UNCOPYABLE) ||
         (effect->flags2 & EFFECT_FLAG2_MAJESTIC_MUST_COPY);
}

}  // namespace

void Attach(Effect effect, Card bearer) {
  RequireRegistrable(effect);
  effect->bearer = bearer;
  NoteWriteTo(bearer);
  if (game().initialising.card == bearer && !AdoptInitialEffect(effect)) {
    effect->deleted = true;
    return;
  }
  effect->reset_player = RealOr(effect->owner_player, ActingPlayerOr(effect.GetOwnerPlayer()));
  Enter(effect);
}

void Attach(Effect effect, Player player) {
  RequireRegistrable(effect);
  if (!player.IsReal()) ThrowScriptError("an effect is registered for neither player");
  effect->flags |= EFFECT_FLAG_FIELD_ONLY;
  effect->owner_player = effect->reset_player = player;
  Enter(effect);
}

void Remove(Effect effect) {
  if (effect->deleted) return;
  NoteWriteOf(effect);
  effect->deleted = true;
  if (effect->id == 0) return;
  game().NoteChange();
  std::erase(ListHolding(effect), effect);
  if (!effect->is_flag) game().index.Remove(ListingOf(effect), effect);
  if (IsTimed(effect)) std::erase(game().index.timed, effect);
}

}  // namespace engine

using namespace engine;

bool Card::RegisterEffect(Effect effect, bool forced) const {
  bool resistible = !forced && !(effect->flags & EFFECT_FLAG_IGNORE_IMMUNE);
  // What a card gives itself it refuses only when it is unaffected by that very effect.
  bool resists = effect->owner != *this ? ResistsActor(*this) : IsImmune(*this, effect);
  if (resistible && resists) {
    Remove(effect);
    return false;
  }
  Attach(effect, *this);
  return true;
}

void Duel::RegisterEffect(Effect effect, Player player) {
  if (auto hook = game().scripts.before_register) hook(effect);
  Attach(effect, player);
}

Effect Effect::Register() const { return RegisterOn(GetOwner()); }

Effect Effect::RegisterOn(Card card) const {
  card.RegisterEffect(*this);
  return *this;
}

Effect Effect::RegisterFor(Player player) const {
  Duel::RegisterEffect(*this, player);
  return *this;
}

void Effect::Reset() const { Remove(*this); }

// A registered effect moves in the index when its type, code or reset changes.

Effect Effect::SetType(EffectType type) const {
  if (state_ && state_->id != 0) ThrowScriptError("a registered effect cannot change its type");
  if (type & (kActivatedTypes | EFFECT_TYPE_CONTINUOUS)) type |= EFFECT_TYPE_ACTIONS;
  if (type & EFFECT_TYPE_FLIP) {
    type |= EFFECT_TYPE_SINGLE;
    if (!(type & EFFECT_TYPE_TRIGGER_O)) type |= EFFECT_TYPE_TRIGGER_F;
    (*this)->code = EVENT_FLIP;
  }
  if (type & EFFECT_TYPE_ACTIVATE) (*this)->range = LOCATION_HAND | LOCATION_SZONE;
  (*this)->type = type;
  return *this;
}

Effect Effect::SetCode(Code code) const {
  NoteChangeOf(*this);
  bool listed = (*this)->id != 0 && !state_->deleted && !state_->is_flag;
  if (listed) game().index.Remove(ListingOf(*this), *this);
  state_->code = code;
  if (listed) game().index.Add(ListingOf(*this), *this);
  return *this;
}

Effect Effect::SetReset(ResetFlags reset, int count) const {
  NoteChangeOf(*this);
  bool listed = (*this)->id != 0 && !state_->deleted;
  if (listed) std::erase(game().index.timed, *this);
  state_->reset = reset;
  state_->reset_count = std::max(count, 1);
  if (listed && IsTimed(*this)) game().index.timed.push_back(*this);
  return *this;
}
