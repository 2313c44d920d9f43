// Events: what happened, the continuous effects that run on it, and the triggers that wait for it.
#pragma once

#include <memory>

#include "effects.h"
#include "scopes.h"
#include "state.h"

namespace engine {

using Duel::Event;

// An event that players can answer with an activation.
struct Occurrence {
  Event event;
  int moment = 0;
  bool timely = true;  // nothing happened between it and its window
  Effects answered_by = {};
};
using Occurrences = std::vector<std::shared_ptr<Occurrence>>;

// An effect whose event has happened, and which has yet to be activated or run.
struct Trigger {
  Effect effect;
  Player player;
  Event event;
  int moment = 0;
  int chain_id = 0;           // of the link that it will become; its card is related under this id
  bool by_an_effect = false;  // its event happened while an effect was activated or resolved
};

struct QueuedEvent {
  Event event;
  Card card;                  // for a card's own effects
  bool by_an_effect = false;  // raised while a chain was open
};

struct EventState {
  std::vector<QueuedEvent> queue;
  int flush_depth = 0;
  int moment = 0;
  int operation = 0;  // what happens in one of them happens at the same time
  int last_id = 0;    // of the last event raised

  Occurrences recent;     // since the last window opened
  Occurrences in_window;  // what the open window answers
  Occurrences of_link;    // the activation of the last link, and its targeting
  Occurrences of_phase;   // the phase whose window is open

  std::vector<Trigger> triggers;
  std::vector<Trigger> delayed;  // continuous effects that wait for the resolving link
  const Event free_chain = {.code = EVENT_FREE_CHAIN};
};

Event EventOf(EventCode code, const Group& cards, const Cause& cause);

// Queues an event for the field effects that answer it.
void Raise(Event event);
// Queues an event for the card's own single effects.
void RaiseOn(Card card, Event event);
// Queues it for each card of its group, and then for the field.
void RaiseOnAll(const Event& event);
// The same, but each card is told of itself alone, and of why it moved. `player`, when given, takes
// the place of the mover as the event's player, and `reason` that of the cards' as its reason.
void RaiseAbout(const Cards& cards, EventCode code, int value = 0, Player player = PLAYER_NONE,
                Reason reason = REASON_NONE);
// Likewise for what the acting effect did to cards without moving them.
void RaiseAboutActor(const Cards& cards, EventCode code);

// Runs the continuous effects of the queued events and notes their trigger effects. An operation
// calls it once, when all that it does at one time is done.
void FlushEvents();
// What follows is later than all that happened so far, which is then no longer "the last thing to
// happen": only effects with EFFECT_FLAG_DELAY can still answer it.
void BeginMoment();
// A summon that pays with its materials and then places its monster makes the placing a later
// moment of the same operation: the materials left at the same time as the monster arrived.
void BeginOperation();
void BeginMomentOfOperation();

// The effect's call for that event.
Call CallFor(Effect effect, Player player, const Event& event);
// Who uses the effect on that event.
Player UserOf(Effect effect, const Event& event);
// Whether the effect answers events on `card`, or with no card the events of the whole field.
bool ListensTo(Effect effect, Card card);
// Puts in `into`, which starts empty, in the index's order, the effects of any of `types` listed
// under the event's code that ListensTo may find listening to it, whatever a callback does
// meanwhile: for an event on a card, the card's own effects and those that reach out from other
// cards; for one of the whole field, those that are neither single, flip nor equip effects.
void GatherListeners(const QueuedEvent& queued, EffectType types, FewEffects& into);

// The continuous effects of a code (an event, or a replacement such as EFFECT_DESTROY_REPLACE)
// that could run now, their conditions aside: the single ones of `card`, with those that its equip
// cards give it, or the field ones when it is empty.
Effects ContinuousEffects(Code code, Card card = {});
// Its card, its count limit, its condition and its probes all allow it.
bool CanRunContinuous(Effect effect, Player player, const Event& event);
void RunContinuous(Effect effect, Player player, const Event& event);
// The caller passes over the events whose code has nothing listed under it, as most have.
void RunContinuousEffectsOf(const QueuedEvent& queued);
void RunDelayedContinuousEffects();

}  // namespace engine
