// Priority: who may activate what, and when.
#include <algorithm>
#include <utility>

#include "activation_rules.h"
#include "chain_links.h"
#include "choices.h"
#include "game.h"
#include "triggers.h"

namespace engine {
namespace {

// The limit holds for one call of PlayChain, PlayWindow or OpenPhaseWindow, as each keeps its own
// counter; the 1001st count throws EndlessLoop.
constexpr int kMostRounds = 1000;

// What may start a chain. Once it has a link, any effect that is fast enough may join it.
enum class Opening {
  // Forced quick effects do not go by the opening, so PlaceForcedQuickEffect can still start a
  // chain here.
  Nothing,
  AnswersOnly,  // to the event of the window
  Fast,
  FastOrIgnition,  // the older rules' priority of the turn player
  Anything,
};

struct Offer {
  Effect effect;
  std::shared_ptr<Occurrence> occurrence = {};  // none for a free activation

  const Event& event() const { return occurrence ? occurrence->event : game().events.free_chain; }
};
using Offers = std::vector<Offer>;

bool IsChainOpen() { return !game().chain.links.empty(); }

bool IsOwnMainPhase(Player player) {
  return player == game().turn.player && (game().turn.phase & (PHASE_MAIN1 | PHASE_MAIN2));
}

void CountRound(int& rounds) {
  if (++rounds > kMostRounds) throw EndlessLoop{"a chain window"};
}

// ---- What is on offer

int SpeedNeeded(bool slow_will_do) {
  // A new link needs the speed of the last one and at least 2: after speed 1 it needs 2, after
  // speed 3 it needs 3. What the caller would accept no longer counts.
  if (IsChainOpen()) return std::max(2, game().chain.links.back().speed);
  return slow_will_do ? 1 : 2;
}

bool IsOffered(const Offer& offer, Player player, int speed_needed) {
  Effect effect = offer.effect;
  return IsAtHand(effect, player) && SpellSpeed(effect) >= speed_needed &&
         SuitsTheBattleStep(effect) && PassesChainLimits(effect, player) &&
         CanBeActivated(effect, player, offer.event());
}

// The effects of a code and of some types whose cards are not plainly out of reach. It runs no
// script, and spares most effects of a duel, those in the Decks, any closer look.
Effects Candidates(Code code, EffectType types, Player player) {
  Effects found;
  for (Effect effect : game().index[code]) {
    if (!(effect->type & types)) continue;
    // An effect without a bearer passes, and so does one of EFFECT_TYPE_XMATERIAL, wherever its
    // bearer is. The callers still have to test each candidate.
    if (Card card = effect->bearer; card && !(effect->type & EFFECT_TYPE_XMATERIAL)) {
      if (card->place.location == LOCATION_DECK && !(effect->range & LOCATION_DECK)) continue;
      if (card->place.controler != player && !(effect->flags & EFFECT_FLAG_BOTH_SIDE)) continue;
    }
    found.push_back(effect);
  }
  return found;
}

// An event of an earlier moment can be answered only with EFFECT_FLAG_DELAY, and an effect already
// marked in the occurrence cannot answer it again.
bool MayAnswer(Effect effect, const Occurrence& occurrence) {
  return (occurrence.timely || (effect->flags & EFFECT_FLAG_DELAY)) &&
         !Contains(occurrence.answered_by, effect);
}

void AddAnswers(Player player, EffectType types, Offers& offers) {
  // A Spell of speed 1 that names an event could never be activated but in answer to it.
  int speed_needed = SpeedNeeded(player == game().turn.player);
  for (const auto& occurrence : Answerable()) {
    for (Effect effect : Candidates(occurrence->event.code, types, player)) {
      // An effect that fits several occurrences is offered once, with the first that passes the
      // checks; one that fails does not bar a later one.
      auto same_effect = [&](const Offer& offer) { return offer.effect == effect; };
      if (std::any_of(offers.begin(), offers.end(), same_effect)) continue;
      Offer offer = {effect, occurrence};
      if (MayAnswer(effect, *occurrence) && IsOffered(offer, player, speed_needed)) {
        offers.push_back(offer);
      }
    }
  }
}

// Take runs these at once instead of adding a link, so they are offered only between chains, and
// not in the Damage Step.
bool OffersFreeContinuous(Effect effect, Player player) {
  if (IsChainOpen() || Duel::IsDamageStep()) return false;
  return ((effect->flags & EFFECT_FLAG_BOTH_SIDE) || effect.GetHandlerPlayer() == player) &&
         CanRunContinuous(effect, player, game().events.free_chain);
}

void AddFreeActivations(Player player, int speed_needed, Offers& offers) {
  constexpr EffectType kTypes = EFFECT_TYPE_ACTIVATE | EFFECT_TYPE_QUICK_O | EFFECT_TYPE_CONTINUOUS;
  for (Effect effect : Candidates(EVENT_FREE_CHAIN, kTypes, player)) {
    bool offered = (effect->type & EFFECT_TYPE_CONTINUOUS)
                       ? OffersFreeContinuous(effect, player)
                       : IsOffered({effect}, player, speed_needed);
    if (offered) offers.push_back({effect});
  }
}

void AddIgnitions(Player player, Opening opening, Offers& offers) {
  bool from_anywhere = opening == Opening::Anything || game().Has(DUEL_VOSK_FAST_EFFECT_IGNITION);
  for (Effect effect : Candidates(kIgnitionEffects, EFFECT_TYPE_IGNITION, player)) {
    // From the open state an ignition effect may come from any place; as priority in a window it
    // must be in a Monster Zone, unless DUEL_VOSK_FAST_EFFECT_IGNITION is set.
    if (!from_anywhere && effect.GetHandler()->place.location != LOCATION_MZONE) continue;
    if (IsOffered({effect}, player, 1)) offers.push_back({effect});
  }
}

Offers OffersTo(Player player, Opening opening) {
  Offers offers;
  if (IsChainOpen()) opening = Opening::Fast;
  if (opening == Opening::Nothing) return offers;
  AddAnswers(player, EFFECT_TYPE_ACTIVATE | EFFECT_TYPE_QUICK_O, offers);
  if (opening == Opening::AnswersOnly) return offers;
  bool main_phase = IsOwnMainPhase(player);
  // Speed 1 will do only from the open state of the player's own Main Phase. With FastOrIgnition a
  // free activation still needs 2, while AddIgnitions accepts 1.
  AddFreeActivations(player, SpeedNeeded(main_phase && opening == Opening::Anything), offers);
  if (main_phase && opening != Opening::Fast) AddIgnitions(player, opening, offers);
  return offers;
}

// ---- Taking turns

void Take(const Offer& offer, Player player) {
  // Marked before the effect is used, so that MayAnswer refuses it for this occurrence from now
  // on. Otherwise a forced quick effect could be placed again and again.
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
  // The options keep the order of the offers, so that the picked index fits both lists. A negative
  // index means that the player declined.
  for (const Offer& offer : offers) options.push_back({offer.effect.GetHandler(), offer.effect});
  int picked = AskOne(kind, player, std::move(options), kind == Question::Kind::Response);
  if (picked >= 0) Take(offers[picked], player);
  return picked >= 0;
}

// Places at most one, the turn player's first, and PlayChain calls again for the next. The offers
// are worked out anew each time, since the last link may have changed them.
bool PlaceForcedQuickEffect() {
  for (Player player : {game().turn.player, game().turn.player.Opponent()}) {
    Offers offers;
    AddAnswers(player, EFFECT_TYPE_QUICK_F, offers);
    if (LetChoose(player, offers, Question::Kind::Order)) return true;
  }
  return false;
}

Player NextToAct() {
  // Within a chain the first to be asked is the opponent of whoever added the last link.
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
    if (PlaceForcedQuickEffect()) continue;
    Player player = NextToAct();
    // When the first player takes something, the other is not asked until the next round, which
    // starts with forced effects again. Only a refusal from both in the same round ends the loop.
    if (!LetRespond(player, opening) && !LetRespond(player.Opponent(), opening)) break;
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
    // Moving leaves empty pointers behind in `recent`, so it has to be cleared after the loop.
    events.in_window.push_back(std::move(occurrence));
  }
  events.recent.clear();
}

void CloseWindow() {
  game().events.in_window.clear();
  game().chain.link_limits.clear();
  game().chain.chain_limits.clear();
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
  // Under this rule a chain in the Damage Step is not followed by one that a player chooses to
  // start.
  if (after_a_chain && Duel::IsDamageStep() && game().Has(DUEL_SINGLE_CHAIN_IN_DAMAGE_SUBSTEP)) {
    return Opening::Nothing;
  }
  return GivesIgnitionPriority() ? Opening::FastOrIgnition : Opening::Fast;
}

bool PlayWindow() {
  bool chained = false;
  Occurrences carried_over;
  for (int rounds = 0;; CountRound(rounds)) {
    SendAwaySpentCards();
    WrapUp();
    // Empty unless the rule below applies, so that events of the last round cannot be answered
    // once its chain has resolved.
    game().events.in_window = carried_over;
    AdmitRecentEvents();
    // The copy shares its occurrences with the window, so effects that answered one in the first
    // chain stay marked in the next. After that chain it is not renewed, and later events last one
    // round.
    if (game().Has(DUEL_USE_TRAPS_IN_NEW_CHAIN) && !chained) carried_over = game().events.in_window;
    PlaceTriggers();
    // A resolved chain calls for another round, as it may have raised events of its own; so do
    // triggers that are still waiting.
    if (PlayChain(OpeningOfWindow(chained))) {
      chained = true;
    } else if (game().events.triggers.empty()) {
      break;
    }
  }
  CloseWindow();
  return chained;
}

// Plays out the chain that a player has just begun, if any, and the window after it.
void PlayOn() {
  if (IsChainOpen()) PlayChain(Opening::Fast);
  PlayWindow();
}

bool IsSomethingWaiting() {
  const EventState& events = game().events;
  if (!events.triggers.empty()) return true;
  // An event counts only if some effect is listed under its code; whether that effect could be
  // used is not asked here.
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
  // With no occurrence the effect gets the free-chain event. Nothing is tested again, so the
  // caller must pass an effect that can be activated now, such as one from ListActivations.
  Take({effect}, player);
  PlayOn();
}

bool OpenWindow() {
  FlushEvents();
  return !IsChainOpen() && PlayWindow();
}

void AnswerEvents() {
  FlushEvents();
  // OpenWindow flushes once more after this, so that events from before and from Adjust meet in
  // one window.
  Adjust();
  OpenWindow();
}

void OpenNegationWindow(const Event& event) {
  if (IsChainOpen()) return;
  FlushEvents();
  BeginMoment();
  RaiseOnAll(event);
  FlushEvents();
  EventState& events = game().events;
  // The event of the phase is set aside while `event` is being answered, and put back at the end.
  Occurrences phase = std::exchange(events.of_phase, {});
  events.in_window = {std::make_shared<Occurrence>(Occurrence{event})};
  // Free activations cannot start this chain, but once it has a link OffersTo lets any fast effect
  // join.
  PlayChain(Opening::AnswersOnly);
  events.in_window.clear();
  events.of_phase = std::move(phase);
}

void OpenPhaseWindow(Phase phase) {
  const Event event = {.code = EVENT_PHASE + phase, .ep = game().turn.player};
  PhaseRecord done;
  game().events.of_phase = {std::make_shared<Occurrence>(Occurrence{event})};
  for (int rounds = 0;; CountRound(rounds)) {
    WrapUp();
    if (IsSomethingWaiting()) PlayWindow();
    if (!TakeNextPhaseEffect(event, done)) {
      // With no phase effect left the players still get a window. If a chain resolves in it the
      // loop goes round, since there may be new effects to take; a window without a chain ends it.
      if (!PlayWindow()) break;
    } else if (IsChainOpen()) {
      PlayOn();
    }
  }
  game().events.of_phase.clear();
}

bool OfferPriority() {
  // Only the opponent of the turn player is asked. On true, what they began has been played out,
  // so the caller must look at the state afresh.
  if (IsChainOpen() || !LetRespond(game().turn.player.Opponent(), Opening::Fast)) return false;
  PlayOn();
  return true;
}

}  // namespace engine

using namespace engine;

void Duel::Activate(Effect effect) {
  RequireMayAct("Activate");
  if (!effect.IsActivated()) ThrowScriptError("this effect is not one that can be activated");
  AfterChain([effect] {
    Player player = effect.GetHandlerPlayer();
    // Tested when the lambda runs and not when Activate is called, as the state may differ by
    // then.
    if (!effect.IsActivatable(player)) return;
    AddLink(effect, player,
            CheckEvent(static_cast<EventCode>(effect->code.value)).value_or(Event{}));
    PlayChain(Opening::Fast);
  });
}
