// Building a chain link by link, and resolving it.
#include <utility>

#include "activation_rules.h"
#include "chain_links.h"
#include "game.h"
#include "log.h"
#include "resets.h"

namespace engine {
namespace {

constexpr int kLongestChain = 500;

Event EventOfLink(EventCode code, const ChainLink& link, int number) {
  Player player = link.player();
  return {code, link.card, player, number, link.effect(), REASON_NONE, player};
}

void AnnounceLinkEvent(EventCode code, const ChainLink& link, int number) {
  Raise(EventOfLink(code, link, number));
  FlushEvents();
}

// Only a negation that was put on the card itself follows its effect off the field.
void NoteSilence(ChainLink& link) {
  // Each matching negation overwrites the one before, so the link keeps a single silence.
  // IsLinkSilenced later compares the field_id taken here with the card's own, to tell whether it
  // is still as it was.
  for (Effect negation : EffectsOn(link.card, EFFECT_DISABLE_EFFECT)) {
    if (!(negation->type & EFFECT_TYPE_SINGLE)) continue;
    link.silence = {ValueOf(negation, link.card).As<ResetFlags>(), link.card->field_id};
  }
}

// The reference stays valid while further links come and go, because a deque keeps references to
// its other elements when it grows or shrinks at an end. AddLink relies on this while the cost and
// target scripts run.
ChainLink& OpenLink(Effect effect, Player player, const Event& event, int chain_id) {
  Card card = effect.GetHandler();
  if (effect->type & EFFECT_TYPE_XMATERIAL) effect->active_holder = card;
  effect->active_type = TypeOnActivation(effect);
  effect->active_location = card->place.location;
  effect->active_sequence = card->place.sequence;
  LinkInfo info;
  // A waiting trigger keeps the id it was given, so that relations made under that id still count
  // in the IsRelated test below; 0 asks for a new one.
  info.chain_id = chain_id ? chain_id : NewChainId();
  info.triggering_effect = effect;
  info.triggering_player = player;
  info.triggering = CardSnapshot::Of(card);
  // The speed decides what may answer this link. SpeedNeeded asks for at least 2 and at least this
  // value, so a link of speed 1 can be answered at 2, but one of speed 3 only at 3 or more.
  int speed = SpellSpeed(effect);

  ChainState& chain = game().chain;
  ChainLink& link = chain.links.emplace_back(ChainLink{std::move(info), card, event, speed});
  // The card of a trigger effect that moved while it waited stays unrelated.
  if (!chain_id || IsRelated(card, chain_id)) Relate(card, link);
  if (SourceOf(effect)) NoteSilence(link);
  NoteWriteTo(card);
  card->status |= STATUS_CHAINING;
  chain.chaining.push_back(card);
  return link;
}

void PayActivationCosts(const Effects& tolls, Player player, const Event& event) {
  for (Effect toll : tolls) Perform(toll->operation, CallFor(toll, player, event));
}

void RunStep(const Callback& step, const ChainLink& link) {
  if (!step) return;
  Perform(step, CallFor(link.effect(), link.player(), link.event));
  WrapUp();
}

void ShowIfHidden(Card card) {
  if (!(card->place.location & (LOCATION_HAND | LOCATION_DECK))) return;
  game().observer.Shown(card->place.controler.Opponent(), card);
}

void RunOperation(const ChainLink& link, int number) {
  Effect effect = link.effect();
  bool negated = IsEffectNegated(link, number);
  // Only its own effect would have kept such a card on the field.
  if ((negated || link.changed_operation) && IsCardActivation(link.effect()) &&
      !link.needs_its_card && IsRelated(link.card, link.info.chain_id)) {
    ConfirmLeaving(link.card);
  }
  if (negated) return Log("link ", number, " resolves, negated");
  // A link whose operation was replaced resolves even without its card. Otherwise the card must
  // still be related and face-up, so one that was turned face-down fails the test just like one
  // that has left.
  if (link.needs_its_card && !link.changed_operation &&
      !(IsRelated(link.card, link.info.chain_id) && link.card.IsFaceup())) {
    return Log("link ", number, " does not resolve without its card");
  }
  Log("link ", number, " resolves: ", effect);
  // The replacement counts as soon as it is set, so an empty callback there makes the link do
  // nothing instead of falling back on the effect's own operation.
  RunStep(link.changed_operation.value_or(effect->operation), link);
  if (HasEnded()) return;
  if (IsCardActivation(effect)) NoteResolvedCard(link);
  game().observer.Resolved(effect);
}

void EnableActivatedCard(const ChainLink& link) {
  if (!IsCardActivation(link.effect()) || !IsRelated(link.card, link.info.chain_id)) return;
  if (!link.card.IsFaceup()) return;
  NoteWriteTo(link.card);
  link.card->status |= STATUS_EFFECT_ENABLED;
  Duel::AdjustInstantly();
}

// The parameter refers to the element in the chain itself, so the second look at
// activation_negated sees what the listeners of EVENT_CHAIN_SOLVING changed. A negated activation
// gets neither its operation nor EVENT_CHAIN_SOLVED. Relations end last, since the operation and
// the listeners may still ask for them.
void ResolveLink(const ChainLink& link, int number) {
  if (!link.activation_negated) {
    BeginMoment();
    AnnounceLinkEvent(EVENT_CHAIN_SOLVING, link, number);
  }
  // A continuous effect may have negated it just now.
  if (link.activation_negated) {
    AnnounceLinkEvent(EVENT_CHAIN_NEGATED, link, number);
  } else {
    EnableActivatedCard(link);
    RunOperation(link, number);
    if (HasEnded()) return;
    RunDelayedContinuousEffects();
    AnnounceLinkEvent(EVENT_CHAIN_SOLVED, link, number);
  }
  WrapUp();
  if (HasEnded()) return;
  RunDelayedContinuousEffects();
  EndRelations(link);
}

void EndChain() {
  ChainState& chain = game().chain;
  chain.link_limits.clear();
  chain.chain_limits.clear();
  SendAwaySpentCards();
  for (Card card : std::exchange(chain.chaining, {})) {
    NoteWriteTo(card);
    card->status &= ~(STATUS_CHAINING | STATUS_ACT_FROM_HAND);
  }
  Raise({.code = EVENT_CHAIN_END});
  FlushEvents();
  ResetAtChainEnd();
  RenewCountsForChain();
  WrapUp();
  if (HasEnded()) return;
  // The list is emptied before it runs, so an action that queues another one during a chain of its
  // own does not disturb this walk.
  for (const auto& action : std::exchange(chain.after_chain, {})) {
    action();
    if (HasEnded()) return;
  }
}

// A malformed limit throws even in a probe, but a sound one is stored only outside a probe,
// together with whoever is acting.
void AddLimit(std::vector<ChainLimit>& limits, Callback allowed) {
  if (!allowed || (allowed.IsFunction() && !allowed.Accepts("EPP"))) {
    throw ScriptError("a chain limit is called with " + DescribeShape("EPP"), allowed.where());
  }
  if (game().consulting == 0) limits.push_back({game().actor, std::move(allowed)});
}

}  // namespace

bool IsChainOpen() { return !game().chain.links.empty(); }

void WrapUp() {
  if (HasEnded()) return;
  CloseOpenSummons();
  FlushEvents();
  ShuffleWhatIsDue();
  Adjust();
}

void AddLink(Effect effect, Player player, const Event& event, int chain_id) {
  int number = Duel::GetCurrentChain() + 1;
  if (number > kLongestChain) throw EndlessLoop{"a chain"};
  Acting acting(effect, player);
  // A limit from SetChainLimit governs only the answer to the link that set it: set in link 1's
  // target, it is checked when link 2 is chosen, and is gone once link 2 opens.
  game().chain.link_limits.clear();

  Log(player, " activates ", effect, " as link ", number);
  if (IsCardActivation(effect)) PlaceActivatedCard(effect, player, event);
  ChainLink& link = OpenLink(effect, player, event, chain_id);
  ShowIfHidden(link.card);
  effect.UseCountLimit(player);
  CountActivation(player, effect, link.info.chain_id);
  FlushEvents();

  PayActivationCosts(ActivationCosts(effect, player), player, event);
  RunStep(Callback(effect->cost), link);
  if (HasEnded()) return;
  RunStep(Callback(effect->target), link);
  if (HasEnded()) return;
  if (IsCardActivation(effect)) NoteActivatedCard(link);
  // From here on GetCompletedLinkCount includes the link, and LeaveWithoutTargets leaves its
  // targets alone.
  link.complete = true;
  game().turn.acted = true;
  game().observer.Activated(effect);

  game().events.of_link.clear();
  RaiseTargeting(link, number);
  AnnounceLinkEvent(EVENT_CHAINING, link, number);
  WrapUp();
}

void ResolveChain() {
  ChainState& chain = game().chain;
  chain.resolving = true;
  while (!chain.links.empty()) {
    game().events.of_link.clear();
    ResolveLink(chain.links.back(), Duel::GetCurrentChain());
    if (HasEnded()) return;
    chain.links.pop_back();
  }
  chain.resolving = false;
  game().events.of_link.clear();
  game().events.in_window.clear();
  EndChain();
}

void AfterChain(std::function<void()> action) {
  if (game().chain.links.empty()) return action();
  game().chain.after_chain.push_back(std::move(action));
}

}  // namespace engine

using namespace engine;

int Duel::GetCurrentChain() { return static_cast<int>(game().chain.links.size()); }

// Only the last link can still be running its cost or target, so at most one is taken off: with
// three links and the third not yet complete, the result is 2.
int Duel::GetCompletedLinkCount() {
  const std::deque<ChainLink>& links = game().chain.links;
  return GetCurrentChain() - (!links.empty() && !links.back().complete);
}

// The targets are cloned so that a script can change the group it gets without changing the link.
// A number that matches no link gives an empty LinkInfo.
LinkInfo Duel::GetChainInfo(int link) {
  const ChainLink* found = FindLink(link);
  if (!found) return {};
  LinkInfo info = found->info;
  info.target_cards = info.target_cards.Clone();
  return info;
}

bool Duel::IsChainSolving() { return game().chain.resolving; }

bool Duel::CheckChainUniqueness() {
  const std::deque<ChainLink>& links = game().chain.links;
  for (std::size_t i = 0; i < links.size(); ++i) {
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (links[earlier].info.triggering.code == links[i].info.triggering.code) return false;
    }
  }
  return true;
}

void Duel::ChangeChainOperation(int link, Callback operation) {
  RequireMayAct("ChangeChainOperation");
  ChainLink* found = FindLink(link);
  if (!found) return;
  found->changed_operation = std::move(operation);
  Log("the effect of link ", link, " is replaced");
}

void Duel::SetChainLimit(Callback allowed) {
  AddLimit(game().chain.link_limits, std::move(allowed));
}

void Duel::SetChainLimitTillChainEnd(Callback allowed) {
  AddLimit(game().chain.chain_limits, std::move(allowed));
}
