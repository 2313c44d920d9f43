// Priority: the windows in which the players take turns to build a chain.
#include <algorithm>
#include <utility>

#include "chain_links.h"
#include "choices.h"
#include "game.h"
#include "offers.h"
#include "resets.h"
#include "triggers.h"

namespace engine {
namespace {

constexpr int kMostRounds = 1000;

void CountRound(int& rounds) {
  if (++rounds > kMostRounds) throw EndlessLoop{"a chain window"};
}

// ---- Taking turns

void Take(const Offer& offer, Player player) {
  if (offer.occurrence) offer.occurrence->answered_by.push_back(offer.effect);
  if (offer.effect->type & EFFECT_TYPE_CONTINUOUS) {
    RunContinuous(offer.effect, player, offer.event());
    WrapUp();
  } else {
    AddLink(offer.effect, player, offer.event());
  }
}

// False when the player takes none.
bool LetChoose(Player player, const Offers& offers, Question::Kind kind) {
  if (offers.empty()) return false;
  std::vector<Option> options;
  for (const Offer& offer : offers) options.push_back({offer.effect.GetHandler(), offer.effect});
  int picked = AskOne(kind, player, std::move(options), kind == Question::Kind::Response);
  if (picked >= 0) Take(offers[picked], player);
  return picked >= 0;
}

bool PlaceForcedQuickEffect() {
  for (Player player : {game().turn.player, game().turn.player.Opponent()}) {
    if (LetChoose(player, ForcedOffersTo(player), Question::Kind::Order)) return true;
  }
  return false;
}

Player NextToAct() {
  if (IsChainOpen()) return game().chain.links.back().player().Opponent();
  Player turn_player = game().turn.player;
  return game().Has(DUEL_INVERTED_QUICK_PRIORITY) ? turn_player.Opponent() : turn_player;
}

bool LetRespond(Player player, Opening opening) {
  return LetChoose(player, OffersTo(player, opening), Question::Kind::Response);
}

// The players add links until both pass; then the chain resolves. False when there was none.
bool PlayChain(Opening opening) {
  for (int rounds = 0;; CountRound(rounds)) {
    if (PlaceForcedQuickEffect()) {
      if (HasEnded()) return true;
      continue;
    }
    Player player = NextToAct();
    if (LetRespond(player, opening)) {
      if (HasEnded()) return true;
      continue;
    }
    if (!LetRespond(player.Opponent(), opening)) break;
    if (HasEnded()) return true;
  }
  if (!IsChainOpen()) return false;
  ResolveChain();
  return true;
}

// ---- Windows

// Makes the events since the last window the ones that can be answered.
void AdmitRecentEvents() {
  EventState& events = game().events;
  for (auto& occurrence : events.recent) {
    occurrence->timely = occurrence->moment == events.moment;
    events.in_window.push_back(std::move(occurrence));
  }
  events.recent.clear();
}

// A window closes only while no chain is open: what was to last for the chain and is still here was
// set outside one, and what set it has now been answered.
void CloseWindow() {
  game().events.in_window.clear();
  game().chain.link_limits.clear();
  game().chain.chain_limits.clear();
  ResetAtChainEnd();
  BeginMoment();
}

bool GivesIgnitionPriority() {
  if (!game().Has(DUEL_ZARN_OBSOLETE_IGNITION | DUEL_VOSK_FAST_EFFECT_IGNITION)) return false;
  for (EventCode code :
       {EVENT_SUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS, EVENT_CHAIN_END}) {
    if (Duel::CheckEvent(code)) return true;
  }
  return false;
}

Opening OpeningOfWindow(bool after_a_chain) {
  if (after_a_chain && Duel::IsDamageStep() && game().Has(DUEL_SINGLE_CHAIN_IN_DAMAGE_SUBSTEP)) {
    return Opening::Nothing;
  }
  return GivesIgnitionPriority() ? Opening::FastOrIgnition : Opening::Fast;
}

// An attack's declaration, or its choice of target, can be answered in a later chain only while
// that attack goes on with that card in that role: once the battle is over, or another has taken
// its place (a battle brought about by an effect), there is no attack left to answer.
bool OutlivedItsAttack(const Occurrence& occurrence) {
  const Event& event = occurrence.event;
  if (event.code != EVENT_ATTACK_ANNOUNCE && event.code != EVENT_BE_BATTLE_TARGET) return false;
  const Battle& battle = CurrentBattle();
  const Card role = event.code == EVENT_ATTACK_ANNOUNCE ? battle.attacker.card : battle.target.card;
  return !battle.declared || !role || !event.eg.IsContains(role);
}

bool PlayWindow() {
  bool chained = false;
  Occurrences carried_over;
  for (int rounds = 0;; CountRound(rounds)) {
    SendAwaySpentCards();
    WrapUp();
    if (HasEnded()) return chained;
    std::erase_if(carried_over,
                  [](const auto& occurrence) { return OutlivedItsAttack(*occurrence); });
    game().events.in_window = carried_over;
    AdmitRecentEvents();
    if (game().Has(DUEL_USE_TRAPS_IN_NEW_CHAIN) && !chained) carried_over = game().events.in_window;
    PlaceTriggers();
    if (HasEnded()) return chained;
    if (PlayChain(OpeningOfWindow(chained))) {
      chained = true;
      if (HasEnded()) return chained;
    } else if (game().events.triggers.empty()) {
      break;
    }
  }
  CloseWindow();
  return chained;
}

// Plays out the chain that a player has just begun, if any, and the window after it.
void PlayOn() {
  if (HasEnded()) return;
  if (IsChainOpen()) PlayChain(Opening::Fast);
  if (!HasEnded()) PlayWindow();
}

bool IsSomethingWaiting() {
  const EventState& events = game().events;
  if (!events.triggers.empty()) return true;
  return std::any_of(events.recent.begin(), events.recent.end(), [](const auto& occurrence) {
    return !game().index[occurrence->event.code].empty();
  });
}

}  // namespace

void ListActivations(Player player, std::vector<Option>& into) {
  for (const Offer& offer : OffersTo(player, Opening::Anything)) {
    into.push_back({offer.effect.GetHandler(), offer.effect, 0, Command::Activate});
  }
}

void ActivateFromOpenState(Player player, Effect effect) {
  Take({effect}, player);
  PlayOn();
}

bool OpenWindow() {
  FlushEvents();
  return !IsChainOpen() && PlayWindow();
}

void AnswerEvents() {
  if (HasEnded()) return;
  FlushEvents();
  Adjust();
  if (!HasEnded()) OpenWindow();
}

void MoveOn() {
  if (HasEnded() || IsChainOpen()) return;
  const EventState& events = game().events;
  if (!events.queue.empty() || !events.triggers.empty()) return AnswerEvents();
  game().chain.link_limits.clear();
  game().chain.chain_limits.clear();
  ResetAtChainEnd();
}

void OpenNegationWindow(const Event& event) {
  if (IsChainOpen()) return;
  FlushEvents();
  BeginMoment();
  RaiseOnAll(event);
  FlushEvents();
  EventState& events = game().events;
  Occurrences phase = std::exchange(events.of_phase, {});
  events.in_window = {std::make_shared<Occurrence>(Occurrence{event})};
  PlayChain(Opening::AnswersOnly);
  if (HasEnded()) return;
  events.in_window.clear();
  events.of_phase = std::move(phase);
}

void OpenPhaseWindow(Phase phase) {
  const Event event = {.code = EVENT_PHASE + phase, .ep = game().turn.player};
  PhaseRecord done;
  game().events.of_phase = {std::make_shared<Occurrence>(Occurrence{event})};
  for (int rounds = 0;; CountRound(rounds)) {
    WrapUp();
    if (HasEnded()) return;
    if (IsSomethingWaiting()) PlayWindow();
    if (HasEnded()) return;
    const bool took = TakeNextPhaseEffect(event, done);
    if (HasEnded()) return;
    if (!took) {
      const bool chained = PlayWindow();
      if (HasEnded()) return;
      if (!chained) break;
    } else if (IsChainOpen()) {
      PlayOn();
      if (HasEnded()) return;
    }
  }
  game().events.of_phase.clear();
}

bool OfferPriority() {
  if (IsChainOpen() || !LetRespond(game().turn.player.Opponent(), Opening::Fast)) return false;
  if (!HasEnded()) PlayOn();
  return true;
}

}  // namespace engine

using namespace engine;

void Duel::Activate(Effect effect) {
  RequireMayAct("Activate");
  if (!effect.IsActivated()) ThrowScriptError("this effect is not one that can be activated");
  AfterChain([effect] {
    Player player = effect.GetHandlerPlayer();
    if (!effect.IsActivatable(player)) return;
    AddLink(effect, player,
            CheckEvent(static_cast<EventCode>(effect->code.value)).value_or(Event{}));
    PlayChain(Opening::Fast);
  });
}
