#include "triggers.h"

#include <algorithm>
#include <utility>

#include "activation_rules.h"
#include "chain_links.h"
#include "choices.h"
#include "game.h"

namespace engine {
namespace {

using Triggers = std::vector<Trigger>;

constexpr EffectType kTriggerTypes = EFFECT_TYPE_TRIGGER_F | EFFECT_TYPE_TRIGGER_O;

bool IsForced(Effect effect) { return !(effect->type & EFFECT_TYPE_TRIGGER_O); }

bool IsOwnTrigger(Effect effect) { return effect->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP); }

bool IsOpenToBoth(Effect effect) {
  return (effect->flags & EFFECT_FLAG_BOTH_SIDE) && !IsForced(effect);
}

// ---- Noting

// A card answers what happened to it from wherever that left it, unless it cannot be seen there.
bool CanAnswerOwnEvent(Effect effect) {
  Card card = effect.GetHandler();
  if ((effect->flags & EFFECT_FLAG_SINGLE_RANGE) && !IsInRange(effect)) return false;
  if (effect->flags & EFFECT_FLAG_SET_AVAILABLE) return true;
  bool face_up = card.IsFaceup();
  switch (card->place.location) {
    case LOCATION_DECK:
    case LOCATION_EXTRA:
      return face_up || effect->code == EVENT_TO_DECK || game().Has(DUEL_RETURN_TO_DECK_TRIGGERS);
    case LOCATION_MZONE:
    case LOCATION_SZONE:
    case LOCATION_REMOVED:
      return face_up;
    default:
      return card->place.location != LOCATION_OVERLAY;
  }
}

bool CanTriggerFromItsPlace(Effect effect) {
  if (effect->deleted) return false;
  return IsOwnTrigger(effect) ? CanAnswerOwnEvent(effect) : WorksFromItsPlace(effect);
}

bool IsArrival(EventCode code) {
  constexpr EventCode kArrivals[] = {EVENT_MOVE,      EVENT_TO_GRAVE,       EVENT_REMOVE,
                                     EVENT_TO_HAND,   EVENT_RELEASE,        EVENT_DISCARD,
                                     EVENT_DESTROYED, EVENT_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS};
  return AnyOf<EventCode>(kArrivals).Has(code);
}

// The card reached its place in the operation under way, or in the one that brought the event's
// cards (a summon that a negation window held up, say), or with an event of this batch.
bool ArrivedWith(const std::vector<QueuedEvent>& batch, const Event& event, Card card) {
  if (card->arrived_in == game().events.operation) return true;
  if (IsArrival(event.code)) {
    for (Card other : event.eg) {
      if (other->arrived_in == card->arrived_in) return true;
    }
  }
  return std::any_of(batch.begin(), batch.end(), [&](const QueuedEvent& queued) {
    return IsArrival(queued.event.code) && queued.event.eg.IsContains(card);
  });
}

void Note(Effect effect, Player player, const QueuedEvent& queued) {
  if (!effect.CheckCountLimit(player)) return;
  const Event& event = queued.event;
  if (effect->condition && !Passes(effect->condition, CallFor(effect, player, event))) return;
  int chain_id = NewChainId();
  NoteWriteTo(effect.GetHandler());
  effect.GetHandler()->effect_relations.push_back({effect, chain_id});
  game().events.triggers.push_back(
      {effect, player, event, game().events.moment, chain_id, queued.by_an_effect});
}

void NoteTriggersOf(const QueuedEvent& queued, const std::vector<QueuedEvent>& batch) {
  if (game().index[queued.event.code].empty()) return;
  FewEffects listeners;
  GatherListeners(queued, kTriggerTypes, listeners);
  for (Effect effect : listeners) {
    if (!ListensTo(effect, queued.card) || !CanTriggerFromItsPlace(effect)) continue;
    bool must_have_been_there = effect->flags2 & EFFECT_FLAG2_CHECK_SIMULTANEOUS;
    if (must_have_been_there && ArrivedWith(batch, queued.event, effect.GetHandler())) continue;
    Player player = UserOf(effect, queued.event);
    Note(effect, player, queued);
    if (IsOpenToBoth(effect)) Note(effect, player.Opponent(), queued);
  }
}

// ---- Placing

// Under the older rules a card's own trigger goes with it to another place.
bool SurvivesAMove(Effect effect) {
  if (game().Has(DUEL_TRIGGER_ONLY_IN_LOCATION) || !IsOwnTrigger(effect)) return false;
  if (game().Has(DUEL_TRIGGER_WHEN_PRIVATE_KNOWLEDGE)) return true;
  return effect.GetHandler()->place.location != LOCATION_HAND && CanAnswerOwnEvent(effect);
}

bool IsStillThere(const Trigger& trigger) {
  Effect effect = trigger.effect;
  Card card = effect.GetHandler();
  if (effect->deleted || !card) return false;
  if (SourceOf(effect) && !IsRelated(card, trigger.chain_id)) return SurvivesAMove(effect);
  return CanTriggerFromItsPlace(effect) ||
         (IsOwnTrigger(effect) && game().Has(DUEL_TRIGGER_WHEN_PRIVATE_KNOWLEDGE));
}

bool CanPlace(const Trigger& trigger) {
  return IsStillThere(trigger) && !IsSilenced(trigger.effect) &&
         SuitsTheBattleStep(trigger.effect, trigger.by_an_effect) &&
         PassesChainLimits(trigger.effect, trigger.player) &&
         CanBeActivated(trigger.effect, trigger.player, trigger.event, {.condition = false});
}

bool MissedItsTiming(const Trigger& trigger) {
  return !IsForced(trigger.effect) && !(trigger.effect->flags & EFFECT_FLAG_DELAY) &&
         trigger.moment != game().events.moment;
}

// A card that changed sides while its effect waited is used by its new controller.
void FollowControl(Trigger& trigger) {
  Effect effect = trigger.effect;
  if (IsOpenToBoth(effect) || !SourceOf(effect)) return;
  if (!IsRelated(SourceOf(effect), trigger.chain_id)) return;
  trigger.player = UserOf(effect, trigger.event);
}

// Effects in the hand that answer another card's event come after all that both players can see.
bool IsHidden(Effect effect) {
  Card card = SourceOf(effect);
  return card && card->place.location == LOCATION_HAND && !IsOwnTrigger(effect) &&
         !game().Has(DUEL_VOSK_SEGOC_NONPUBLIC) && !card.IsPublic();
}

// Triggers go on the chain by rank; among those of one rank their player chooses.
std::pair<int, int> RankOf(const Trigger& trigger) {
  int kind = IsForced(trigger.effect) ? 0 : IsHidden(trigger.effect) ? 2 : 1;
  int age = game().Has(DUEL_VOSK_SEGOC_FIRSTTRIGGER) ? trigger.moment : 0;
  return {2 * kind + (trigger.player != game().turn.player), age};
}

int AskForTrigger(Player player, bool forced, const Effects& effects) {
  std::vector<Option> options;
  for (Effect effect : effects) options.push_back({effect.GetHandler(), effect});
  auto kind = forced ? Question::Kind::Order : Question::Kind::Trigger;
  return AskOne(kind, player, std::move(options), !forced);
}

// Places one more of these triggers of one rank. False when none is placed.
bool PlaceOneOf(Triggers& peers) {
  Effects offered;
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < peers.size(); ++i) {
    if (Contains(offered, peers[i].effect)) continue;
    if (!CanPlace(peers[i])) continue;
    offered.push_back(peers[i].effect);
    indices.push_back(i);
  }
  if (offered.empty()) return false;
  int picked = AskForTrigger(peers[0].player, IsForced(peers[0].effect), offered);
  if (picked < 0) return false;
  Trigger trigger = peers[indices[picked]];
  peers.erase(peers.begin() + static_cast<std::ptrdiff_t>(indices[picked]));
  AddLink(trigger.effect, trigger.player, trigger.event, trigger.chain_id);
  return true;
}

void Forget(const Trigger& trigger) {
  if (Card card = trigger.effect.GetHandler()) EndRelation(card, trigger.chain_id);
}

// ---- Phases

bool IsDone(const PhaseRecord& done, Effect effect, Player player) {
  return Contains(done, std::pair{effect, player});
}

// A copy of the phase's effects, taken before any callback runs, in room that the next one reuses.
// Each look at the phase's effects reads the copy that the one before took, unless an effect has
// been listed or unlisted since, as a callback of that look may have done.
class EffectsOfPhase {
 public:
  explicit EffectsOfPhase(const Event& phase) : code_(phase.code) {}

  const Effects& Now() {
    const EffectIndex& index = game().index;
    if (!taken_ || changes_ != index.Changes()) {
      const Effects& listed = index[code_];
      copy_->assign(listed.begin(), listed.end());
      changes_ = index.Changes();
      taken_ = true;
    }
    return *copy_;
  }

 private:
  Code code_;
  KeptList<Effect> copy_;
  std::uint64_t changes_ = 0;
  bool taken_ = false;
};

bool RunContinuousOfPhase(const Event& phase, EffectsOfPhase& listed, PhaseRecord& done) {
  for (Effect effect : listed.Now()) {
    if (!(effect->type & EFFECT_TYPE_CONTINUOUS) || !ListensTo(effect, {})) continue;
    Player player = UserOf(effect, phase);
    if (IsDone(done, effect, PLAYER_ALL) || !CanRunContinuous(effect, player, phase)) continue;
    done.emplace_back(effect, PLAYER_ALL);
    BeginMoment();
    RunContinuous(effect, player, phase);
    return true;
  }
  return false;
}

// Related for the time of the question, as the card of any other trigger is when it is probed.
bool CanPlaceInPhase(Effect effect, Player player, const Event& phase) {
  if (effect->deleted || !ListensTo(effect, {}) || !WorksFromItsPlace(effect)) return false;
  if (UserOf(effect, phase) != player && !IsOpenToBoth(effect)) return false;
  Card card = effect.GetHandler();
  int chain_id = NewChainId();
  NoteWriteTo(card);
  card->effect_relations.push_back({effect, chain_id});
  bool possible = PassesChainLimits(effect, player) && CanBeActivated(effect, player, phase);
  EndRelation(card, chain_id);
  return possible;
}

bool PlaceTriggerOfPhase(Player player, bool forced, const Event& phase, EffectsOfPhase& listed,
                         PhaseRecord& done) {
  Effects offered;
  for (Effect effect : listed.Now()) {
    if (!(effect->type & kTriggerTypes) || IsForced(effect) != forced) continue;
    if (IsDone(done, effect, player) || !CanPlaceInPhase(effect, player, phase)) continue;
    offered.push_back(effect);
  }
  if (offered.empty()) return false;
  int picked = AskForTrigger(player, forced, offered);
  if (picked < 0) {
    for (Effect declined : offered) done.emplace_back(declined, player);
    return false;
  }
  // A trigger without a count limit is offered again once it has resolved, for as long as it can
  // be activated: it answers the phase once for each thing that it finds.
  if (offered[picked]->count.max > 0) done.emplace_back(offered[picked], player);
  AddLink(offered[picked], player, phase);
  return true;
}

}  // namespace

void NoteTriggers(const std::vector<QueuedEvent>& batch) {
  for (const QueuedEvent& queued : batch) NoteTriggersOf(queued, batch);
}

void PlaceTriggers() {
  if (game().events.triggers.empty()) return;
  std::map<std::pair<int, int>, Triggers> ranks;
  for (Trigger& trigger : std::exchange(game().events.triggers, {})) {
    if (MissedItsTiming(trigger)) {
      Forget(trigger);
    } else {
      FollowControl(trigger);
      ranks[RankOf(trigger)].push_back(trigger);
    }
  }
  for (auto& [rank, peers] : ranks) {
    while (PlaceOneOf(peers)) {
      if (HasEnded()) return;
    }
    for (const Trigger& unused : peers) Forget(unused);
  }
}

bool TakeNextPhaseEffect(const Event& phase, PhaseRecord& done) {
  if (game().index[phase.code].empty()) return false;
  EffectsOfPhase listed(phase);
  if (RunContinuousOfPhase(phase, listed, done)) return true;
  for (Player player : {game().turn.player, game().turn.player.Opponent()}) {
    if (PlaceTriggerOfPhase(player, true, phase, listed, done)) return true;
    if (PlaceTriggerOfPhase(player, false, phase, listed, done)) return true;
  }
  return false;
}

}  // namespace engine
