/*
 * Starts effects of each kind with the type, code and range that the kind needs, and leaves the
 * rest to the caller's chained setters. Every maker ends up in NewEffect, directly or through a
 * more general maker, and none of them registers anything. RegisterWithClones is the exception
 * that finishes an effect, once for each code it should answer.
 */
#include "makers.h"

namespace {

Effect NewEffect(Card c, EffectType type, Code code, Location range = LOCATION_NONE) {
  return Effect::CreateEffect(c).SetType(type).SetCode(code).SetRange(range);
}

}  // namespace

// Registers this effect under its own code first, then one clone for each further code. Set
// everything else before the call, since the clones take over what is set by then. The returned
// effect is the first one, not a clone.
Effect Effect::RegisterWithClones(std::initializer_list<Code> codes) const {
  Register();
  for (Code code : codes) Clone().SetCode(code).Register();
  return *this;
}

Effect Activation(Card c, EventCode event) { return NewEffect(c, EFFECT_TYPE_ACTIVATE, event); }

// An ignition effect answers no event, so its code stays empty.
Effect Ignition(Card c, Location range) { return NewEffect(c, EFFECT_TYPE_IGNITION, {}, range); }

Effect Quick(Card c, Location range, EventCode event) {
  return NewEffect(c, EFFECT_TYPE_QUICK_O, event, range);
}

Effect ForcedQuick(Card c, Location range, EventCode event) {
  return NewEffect(c, EFFECT_TYPE_QUICK_F, event, range);
}

Effect FlipEffect(Card c) {
  return NewEffect(c, EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP, EVENT_FLIP);
}

Effect OptionalFlipEffect(Card c) {
  return NewEffect(c, EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP | EFFECT_TYPE_TRIGGER_O, EVENT_FLIP);
}

Effect OptionalTrigger(Card c, EventCode event) {
  return NewEffect(c, EFFECT_TYPE_SINGLE | EFFECT_TYPE_TRIGGER_O, event);
}

Effect OptionalTrigger(Card c, Location range, EventCode event) {
  return NewEffect(c, EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O, event, range);
}

Effect ForcedTrigger(Card c, EventCode event) {
  return NewEffect(c, EFFECT_TYPE_SINGLE | EFFECT_TYPE_TRIGGER_F, event);
}

Effect ForcedTrigger(Card c, Location range, EventCode event) {
  return NewEffect(c, EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_F, event, range);
}

Effect Watcher(Card c, Code event) {
  return NewEffect(c, EFFECT_TYPE_SINGLE | EFFECT_TYPE_CONTINUOUS, event);
}

Effect Watcher(Card c, Location range, Code event) {
  return NewEffect(c, EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS, event, range);
}

// There is no range because the effect is registered for a player and does not depend on where the
// card lies.
Effect DuelWatcher(Card c, Code event) { return Watcher(c, LOCATION_NONE, event); }

Effect SingleEffect(Card c, Code code) { return NewEffect(c, EFFECT_TYPE_SINGLE, code); }

Effect EquipEffect(Card c, Code code) { return NewEffect(c, EFFECT_TYPE_EQUIP, code); }

Effect FieldEffect(Card c, Location range, Code code) {
  return NewEffect(c, EFFECT_TYPE_FIELD, code, range);
}

Effect FieldEffect(Card c, Code code) { return NewEffect(c, EFFECT_TYPE_FIELD, code); }

// EFFECT_FLAG_PLAYER_TARGET makes the target range mean players instead of locations. Add further
// flags with AddProperty, as LockPlayer does, so that this one stays.
Effect PlayerEffect(Card c, Location range, Code code, Side players) {
  return FieldEffect(c, range, code).SetProperty(EFFECT_FLAG_PLAYER_TARGET).SetTargetRange(players);
}

Effect PlayerEffect(Card c, Code code, Side players) {
  return PlayerEffect(c, LOCATION_NONE, code, players);
}

Effect MonstersEffect(Card c, Location range, Code code, Side players, Filter covered) {
  Effect effect = FieldEffect(c, range, code)
                      .SetTargetRange(players == Side::Opponent ? LOCATION_NONE : LOCATION_MZONE,
                                      players == Side::You ? LOCATION_NONE : LOCATION_MZONE);
  // Without a filter no target is set, and the range alone decides what is covered.
  if (covered) effect.SetTarget([covered](Effect, Card monster) { return covered(monster); });
  return effect;
}

Effect SummonProcedure(Card c, Location range) {
  return FieldEffect(c, range, EFFECT_SPSUMMON_PROC).SetProperty(EFFECT_FLAG_UNCOPYABLE);
}
