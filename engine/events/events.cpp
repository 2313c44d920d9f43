#include "events.h"

#include <algorithm>
#include <utility>

#include "game.h"
#include "triggers.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

// These are over before any ordinary window opens.
bool IsFleeting(EventCode code) {
  switch (code) {
    case EVENT_ADJUST:
    case EVENT_BREAK_EFFECT:
    case EVENT_CHAIN_SOLVING:
    case EVENT_LEAVE_FIELD_P:
    case EVENT_SUMMON:
    case EVENT_FLIP_SUMMON:
    case EVENT_SPSUMMON:
      return true;
    default:
      return false;
  }
}

void Record(const Event& event) {
  if (IsFleeting(event.code)) return;
  EventState& events = game().events;
  bool of_link = event.code == EVENT_CHAINING || event.code == EVENT_BECOME_TARGET;
  (of_link ? events.of_link : events.recent)
      .push_back(std::make_shared<Occurrence>(event, events.moment));
}

int NewEventId() { return ++game().events.last_id; }

Event Detached(Event event) {
  event.eg = event.eg.Clone();
  return event;
}

// While nothing is queued, RaiseOn keeps no event whose code nothing is listed under, and none of
// these is queued ahead of the others; so they are made only where they may be kept.
template <class MakeEvent>
void RaiseSingly(const Cards& cards, EventCode code, MakeEvent event_about) {
  if (cards.empty()) return;
  if (!game().index[code].empty() || !game().events.queue.empty()) {
    for (Card card : cards) RaiseOn(card, event_about(card));
  }
  Raise(event_about(Group(cards)));
}

}  // namespace

Event EventOf(EventCode code, const Group& cards, const Cause& cause) {
  return {code, cards, cause.player, 0, cause.effect, cause.reason, cause.player};
}

void Raise(Event event) {
  if (IsFleeting(event.code) && game().index[event.code].empty()) return;
  event.id = NewEventId();
  game().events.queue.emplace_back(std::move(event), Card(), IsChainOpen());
}

void RaiseOn(Card card, Event event) {
  // An event ahead of this one may yet give the card an effect that listens.
  if (game().index[event.code].empty() && game().events.queue.empty()) return;
  event.id = NewEventId();
  game().events.queue.emplace_back(std::move(event), card, IsChainOpen());
}

void RaiseOnAll(const Event& event) {
  for (Card card : event.eg) RaiseOn(card, event);
  Raise(event);
}

void RaiseAbout(const Cards& cards, EventCode code, int value, Player player, Reason reason) {
  RaiseSingly(cards, code, [&](const Group& group) {
    Event event = EventOf(code, group, group.GetFirst()->cause);
    event.ep = RealOr(player, event.ep);
    event.ev = value;
    if (reason != REASON_NONE) event.r = reason;
    return event;
  });
}

void RaiseAboutActor(const Cards& cards, EventCode code) {
  const Cause cause = CauseOfActor();
  RaiseSingly(cards, code, [&](const Group& group) { return EventOf(code, group, cause); });
}

namespace {

// Kept out of line, so that a flush with nothing queued, as most are, costs a few instructions.
[[gnu::noinline]] void FlushQueue() {
  int& depth = game().events.flush_depth;
  if (depth >= kDeepestNesting) throw EndlessLoop{"continuous effects"};
  const ScopedValue nested(depth, depth + 1);
  // The batch takes the queue's room and hands its own, left over from an earlier batch, to the
  // queue, so that a flush allocates neither.
  KeptList<QueuedEvent> batch;
  batch->swap(game().events.queue);
  for (const QueuedEvent& queued : batch) {
    if (!queued.card) Record(queued.event);
  }
  for (const QueuedEvent& queued : batch) {
    // Most events have no effect listed under their code at all.
    if (!game().index[queued.event.code].empty()) RunContinuousEffectsOf(queued);
  }
  NoteTriggers(*batch);
}

}  // namespace

void FlushEvents() {
  if (game().events.queue.empty() || game().consulting > 0) return;
  FlushQueue();
}

void BeginMoment() {
  BeginMomentOfOperation();
  BeginOperation();
}

void BeginOperation() { ++game().events.operation; }

void BeginMomentOfOperation() { ++game().events.moment; }

Call CallFor(Effect effect, Player player, const Event& event) {
  // A group of its own, so that a script that narrows it in place misleads no other.
  Call call = {effect, player, event.eg.Clone(), event.ep, event.ev, event.re, event.r, event.rp};
  call.event_id = event.id;
  return call;
}

Player UserOf(Effect effect, const Event& event) {
  bool events_player = (effect->flags & EFFECT_FLAG_EVENT_PLAYER) && event.ep.IsReal();
  return events_player ? event.ep : effect.GetHandlerPlayer();
}

bool ListensTo(Effect effect, Card card) {
  if (effect->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP)) {
    return card && SourceOf(effect) == card;
  }
  if (effect->type & EFFECT_TYPE_EQUIP) {
    Card equip = SourceOf(effect);
    return card && equip && equip->equip_target == card && !IsImmune(card, effect);
  }
  return !card;
}

// Bearers and types are fixed at registration, so what this leaves out is what ListensTo refuses:
// a single or flip effect of another card, and anything but an equip or a lent effect that reaches
// out. Only the card's own list and the index's reaching ones are read for an event on a card, as
// most effects under a code are those of other cards lying in the Decks.
void GatherListeners(const QueuedEvent& queued, EffectType types, FewEffects& into) {
  const EffectIndex& index = game().index;
  const Code code = queued.event.code;
  const Effects& all = index[code];
  Card card = queued.card;
  if (!card) {
    constexpr EffectType kOfCards = EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP | EFFECT_TYPE_EQUIP;
    for (Effect effect : all) {
      if ((effect->type & types) && !(effect->type & kOfCards)) into.push_back(effect);
    }
    return;
  }
  const Effects& reaching = index.Reaching(code);
  const bool own = MayHaveOwn(card, code);
  if (all.size() <= reaching.size() + (own ? card->effects.size() : 0)) {
    for (Effect effect : all) {
      if (effect->type & types) into.push_back(effect);
    }
    return;
  }
  if (own) {
    for (Effect effect : card->effects) {
      if (effect->listed_as == code && (effect->type & types) && !ReachesOthers(effect)) {
        into.push_back(effect);
      }
    }
  }
  for (Effect effect : reaching) {
    if (effect->type & types) into.push_back(effect);
  }
  // The two parts interleave in the index; put them back in its order.
  const auto listed = [](Effect effect) { return effect->listed; };
  if (!std::ranges::is_sorted(into, {}, listed)) std::ranges::sort(into, {}, listed);
}

}  // namespace engine

using namespace engine;

void Duel::RaiseEvent(const Event& event) {
  Raise(Detached(event));
  FlushEvents();
}

void Duel::RaiseSingleEvent(Card card, const Event& event) {
  if (!card) ThrowScriptError("an event was raised on an empty Card");
  Event own = Detached(event);
  if (own.eg.empty()) own.eg.AddCard(card);
  RaiseOn(card, own);
  FlushEvents();
}

std::optional<Duel::Event> Duel::CheckEvent(EventCode code) {
  // No callback runs while the lists are read, so they need no copy.
  const EventState& events = game().events;
  for (const Occurrences* list : {&events.of_link, &events.in_window, &events.of_phase}) {
    for (const auto& occurrence : *list) {
      if (occurrence->timely && occurrence->event.code == code) {
        return Detached(occurrence->event);
      }
    }
  }
  for (const auto& occurrence : events.recent) {
    if (occurrence->moment == events.moment && occurrence->event.code == code) {
      return Detached(occurrence->event);
    }
  }
  return std::nullopt;
}

void Duel::BreakEffect() {
  RequireMayAct("BreakEffect");
  FlushEvents();
  BeginMoment();
  Raise({.code = EVENT_BREAK_EFFECT});
  FlushEvents();
  AdjustInstantly();
}
