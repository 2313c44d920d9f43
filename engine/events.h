// Events: what happened, the continuous effects that run on it, and the triggers that wait for it.
#pragma once

#include "state.h"

namespace engine {

using Duel::Event;

struct EventState {};

// Queues an event for the field effects that answer it.
void Raise(Event event);
// Queues an event for the card's own single effects.
void RaiseOn(Card card, Event event);
// Runs the continuous effects of the queued events and notes their trigger effects. An operation
// calls it once, when all that it does at one time is done.
void FlushEvents();

// The effect's call for that event.
Call CallFor(Effect effect, Player player, const Event& event);
// The continuous effects of a code (an event, or a replacement such as EFFECT_DESTROY_REPLACE)
// that could run now, their conditions aside: the single ones of `card`, with those that its equip
// cards give it, or the field ones when it is empty.
Effects ContinuousEffects(Code code, Card card = {});

}  // namespace engine
