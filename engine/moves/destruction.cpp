// Destroying cards, and what can save them: a count of survivals, a substitute, a replacement.
#include <algorithm>

#include "choices.h"
#include "game.h"
#include "log.h"
#include "sending.h"

namespace engine {
namespace {

// With a count limit the effect saves so many cards a turn. Without one, its value says how often
// in a turn it saves each card.
bool UseSurvival(Effect effect, Card card) {
  Player player = effect.GetHandlerPlayer();
  bool limited = effect->count.max > 0;
  if (limited && !effect.CheckCountLimit(player)) return false;
  const Cause cause = card->cause;
  int times = ValueOf(effect, cause.effect, cause.reason, cause.player).Int();
  if (times <= 0) return false;
  if (limited) {
    effect.UseCountLimit(player);
    return true;
  }
  int turn = game().turn.count;
  NoteWriteTo(card);
  auto& survivals = card->survivals;
  std::erase_if(survivals, [&](const auto& past) { return past.turn != turn; });
  auto by_this_effect = [&](const auto& past) { return past.effect == effect; };
  if (std::count_if(survivals.begin(), survivals.end(), by_this_effect) >= times) return false;
  survivals.push_back({effect, turn});
  return true;
}

// One destruction uses up every effect that would prevent it.
bool Survives(Card card) {
  bool survives = false;
  for (Effect effect : EffectsOn(card, EFFECT_INDESTRUCTABLE_COUNT)) {
    survives |= UseSurvival(effect, card);
  }
  return survives;
}

// The effect whose card is destroyed in this one's place, chosen by its controller.
Effect ChooseSubstitute(Card card) {
  const Cause cause = card->cause;
  std::vector<Option> options;
  for (Effect effect : EffectsOn(card, EFFECT_DESTROY_SUBSTITUTE)) {
    Card substitute = SourceOf(effect);
    if (substitute && !(substitute->status & STATUS_DESTROY_CONFIRMED) &&
        ValueOf(effect, cause.effect, cause.reason, cause.player) &&
        substitute.IsDestructable(effect)) {
      options.push_back({substitute, effect});
    }
  }
  if (options.empty()) return {};
  return options[AskOne(Question::Kind::Cards, card->place.controler, options)].effect;
}

void AskSubstitutes(Batch& batch) {
  if (game().index[EFFECT_DESTROY_SUBSTITUTE].empty()) return;
  for (Card card : batch.cards()) {
    Effect effect = batch.Holds(card) ? ChooseSubstitute(card) : Effect();
    if (!effect) continue;
    Log(SourceOf(effect), " stands in for ", card);
    batch.Spare(card);
    Acting acting(effect, effect.GetHandlerPlayer());
    Duel::Destroy(SourceOf(effect), REASON_EFFECT | REASON_REPLACE);
  }
}

void AskSaviours(Batch& batch) {
  for (Card card : batch.cards()) {
    if (!Survives(card)) continue;
    Log(card, " is not destroyed this time");
    batch.Spare(card);
  }
  AskSubstitutes(batch);
  OfferReplacements(EFFECT_DESTROY_REPLACE, batch);
}

void Doom(Batch& batch, Card card, Cause cause, Location destination) {
  cause.reason |= REASON_DESTROY;
  batch.Add(card, cause, destination);
  NoteWriteTo(card);
  card->status |= STATUS_DESTROY_CONFIRMED;
}

Cards CarryOutDestruction(Batch& batch, const Route& route) {
  if (!game().index[EVENT_DESTROY].empty()) {
    Cards doomed = batch.cards();
    for (Card card : doomed) {
      NoteWriteTo(card);
      card->departing = true;
    }
    RaiseAbout(doomed, EVENT_DESTROY);
    FlushEvents();
  }
  return Dispatch(batch, route);
}

Route RouteOfDestroyed(Location destination) {
  for (Location pile : {LOCATION_GRAVE, LOCATION_REMOVED, LOCATION_HAND, LOCATION_DECK}) {
    if (destination == pile) return {.location = pile, .order = SEQ_DECKSHUFFLE};
  }
  ThrowScriptError("a destroyed card cannot go to that place");
}

}  // namespace

Cards ConfirmBattleDestruction(Cards cards) {
  Batch batch;
  for (Card card : cards) Doom(batch, card, card->cause, LOCATION_GRAVE);
  AskSaviours(batch);
  return batch.cards();
}

void SendBattleDestroyed(Cards cards) {
  Batch batch;
  for (Card card : cards) {
    if (card->place.location == LOCATION_MZONE) Doom(batch, card, card->cause, LOCATION_GRAVE);
  }
  SetOperated(CarryOutDestruction(batch, {}));
}

}  // namespace engine

using namespace engine;

int Duel::Destroy(const Group& cards, Reason reason, Location destination) {
  RequireMayAct("Destroy");
  Cause cause = CauseOfMove(reason | REASON_DESTROY);
  Route route = RouteOfDestroyed(destination);
  Cards doomed = cards.cards();
  std::erase_if(doomed, [&](Card card) { return card->departing || !MayBeDestroyed(card, cause); });
  // Cards that cannot go where the effect says are destroyed all the same, and go to the
  // Graveyard, whatever the others do; one that cannot go there either stays.
  auto place_for = [&](Card card) {
    if (MayGo(card, route, cause)) return route.location;
    return MayGo(card, {}, cause) ? LOCATION_GRAVE : LOCATION_NONE;
  };

  Batch batch;
  for (Card card : doomed) {
    if (Location place = place_for(card)) Doom(batch, card, cause, place);
  }
  if (!(reason & (REASON_RULE | REASON_COST))) {
    AskSaviours(batch);
  } else if (!(reason & REASON_RULE)) {
    // Nothing keeps a card from being destroyed as a cost, but another card may take its place.
    OfferReplacements(EFFECT_DESTROY_REPLACE, batch);
  }
  return SetOperated(CarryOutDestruction(batch, route));
}
