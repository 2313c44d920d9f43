#include "offers.h"

#include <algorithm>
#include <array>
#include <span>

#include "activation_rules.h"
#include "game.h"

namespace engine {
namespace {

bool IsOwnMainPhase(Player player) {
  return player == game().turn.player && (game().turn.phase & (PHASE_MAIN1 | PHASE_MAIN2));
}

int SpeedNeeded(bool slow_will_do) {
  if (IsChainOpen()) return std::max(2, game().chain.links.back().speed);
  return slow_will_do ? 1 : 2;
}

// Most windows have no limit on the chain, and nothing to ask.
bool PassesAnyChainLimits(Effect effect, Player player) {
  const ChainState& chain = game().chain;
  return (chain.link_limits.empty() && chain.chain_limits.empty()) ||
         PassesChainLimits(effect, player);
}

bool IsOffered(const Offer& offer, Player player, int speed_needed) {
  Effect effect = offer.effect;
  return IsAtHand(effect, player) && SpellSpeed(effect) >= speed_needed &&
         SuitsTheBattleStep(effect) && PassesAnyChainLimits(effect, player) &&
         CanBeActivated(effect, player, offer.event());
}

// A card's activation that IsAtHand would refuse for its place or its controller alone. Probes
// cannot move or turn a card, so what this reads stays as it is until the activation is asked.
[[gnu::always_inline]] inline bool IsPlainlyOutOfReach(Effect effect, Player player) {
  if (!IsCardActivation(effect) || (effect->type & EFFECT_TYPE_CONTINUOUS)) return false;
  Card card = effect->bearer;
  return !card || card->place.controler != player || !LiesWhereItMayBeActivated(card);
}

// One of the effects that the offers look at closer: its card is not plainly out of reach. In line
// in the walks below, which ask it of most effects outside the Decks.
[[gnu::always_inline]] inline bool IsOfferCandidate(Effect effect, Player player) {
  if (Card card = effect->bearer; card && !(effect->type & EFFECT_TYPE_XMATERIAL)) {
    if (card->place.controler != player && !(effect->flags & EFFECT_FLAG_BOTH_SIDE)) return false;
  }
  return !IsPlainlyOutOfReach(effect, player);
}

// The effects of a code and of some types whose cards are not plainly out of reach. It runs no
// script, and spares most effects of a duel, those in the Decks and the activations of cards that
// lie face-up or in the Graveyard, any closer look.
KeptList<Effect> Candidates(Code code, EffectType types, Player player) {
  KeptList<Effect> found;
  for (Effect effect : game().index.OutsideTheDecks(code, types)) {
    if (IsOfferCandidate(effect, player)) found->push_back(effect);
  }
  return found;
}

// Whether Candidates would find any, without making the list.
bool HasCandidate(Code code, EffectType types, Player player) {
  return std::ranges::any_of(game().index.OutsideTheDecks(code, types),
                             [player](Effect effect) { return IsOfferCandidate(effect, player); });
}

bool MayAnswer(Effect effect, const Occurrence& occurrence) {
  return (occurrence.timely || (effect->flags & EFFECT_FLAG_DELAY)) &&
         !Contains(occurrence.answered_by, effect);
}

bool HasListener(const Occurrence& occurrence) {
  return !game().index[occurrence.event.code].empty();
}

void AddAnswersTo(const std::shared_ptr<Occurrence>& occurrence, const KeptList<Effect>& candidates,
                  Player player, int speed_needed, Offers& offers) {
  for (Effect effect : candidates) {
    auto same_effect = [&](const Offer& offer) { return offer.effect == effect; };
    if (std::any_of(offers.begin(), offers.end(), same_effect)) continue;
    Offer offer = {effect, occurrence};
    if (MayAnswer(effect, *occurrence) && IsOffered(offer, player, speed_needed)) {
      offers.push_back(offer);
    }
  }
}

// Offers these effects in answer to the events open to one, in order, from `at` of `lists`, the
// first event that one of them could answer, whose candidates are `first`. The events are copied,
// as a callback may be asked about each.
void AddAnswersFrom(std::span<const Occurrences* const> lists, std::size_t at,
                    const KeptList<Effect>& first, Player player, EffectType types,
                    Offers& offers) {
  KeptList<std::shared_ptr<Occurrence>> open;
  open->assign(lists[0]->begin() + static_cast<std::ptrdiff_t>(at), lists[0]->end());
  for (const Occurrences* list : lists.subspan(1)) {
    open->insert(open->end(), list->begin(), list->end());
  }
  // A Spell of speed 1 that names an event could never be activated but in answer to it.
  int speed_needed = SpeedNeeded(player == game().turn.player);
  // Nothing has run since the first event's candidates were found.
  AddAnswersTo(open->front(), first, player, speed_needed, offers);
  for (std::size_t i = 1; i < open->size(); ++i) {
    const std::shared_ptr<Occurrence>& occurrence = (*open)[i];
    // Most events have no listener at all, and cost no closer look.
    if (!HasListener(*occurrence)) continue;
    AddAnswersTo(occurrence, Candidates(occurrence->event.code, types, player), player,
                 speed_needed, offers);
  }
}

// Looks for the first event that one of these effects could answer, which asks no script, and
// offers answers from there; none where there is no such event, as there most often is not.
void AddAnswers(Player player, EffectType types, Offers& offers) {
  const EventState& events = game().events;
  const std::array<const Occurrences*, 3> lists = {&events.of_link, &events.in_window,
                                                   &events.of_phase};
  for (std::size_t list = 0; list < lists.size(); ++list) {
    for (std::size_t at = 0; at < lists[list]->size(); ++at) {
      const Occurrence& occurrence = *(*lists[list])[at];
      // Most have no candidate, which is found without making the list.
      if (!HasListener(occurrence) || !HasCandidate(occurrence.event.code, types, player)) continue;
      KeptList<Effect> candidates = Candidates(occurrence.event.code, types, player);
      AddAnswersFrom(std::span(lists).subspan(list), at, candidates, player, types, offers);
      return;
    }
  }
}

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
    if (!from_anywhere && effect.GetHandler()->place.location != LOCATION_MZONE) continue;
    if (IsOffered({effect}, player, 1)) offers.push_back({effect});
  }
}

}  // namespace

const Event& Offer::event() const {
  return occurrence ? occurrence->event : game().events.free_chain;
}

Offers OffersTo(Player player, Opening opening) {
  Offers offers;
  if (IsChainOpen()) opening = Opening::Fast;
  if (opening == Opening::Nothing) return offers;
  AddAnswers(player, EFFECT_TYPE_ACTIVATE | EFFECT_TYPE_QUICK_O, offers);
  if (opening == Opening::AnswersOnly) return offers;
  bool main_phase = IsOwnMainPhase(player);
  AddFreeActivations(player, SpeedNeeded(main_phase && opening == Opening::Anything), offers);
  if (main_phase && opening != Opening::Fast) AddIgnitions(player, opening, offers);
  return offers;
}

Offers ForcedOffersTo(Player player) {
  Offers offers;
  // Without a forced quick effect anywhere there is no candidate, and no script to ask.
  if (!game().index.ListsForcedQuick()) return offers;
  AddAnswers(player, EFFECT_TYPE_QUICK_F, offers);
  return offers;
}

}  // namespace engine
