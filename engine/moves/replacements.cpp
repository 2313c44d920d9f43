// Effects that do something else in place of a destruction or a move.
#include <algorithm>

#include "chain_links.h"
#include "game.h"
#include "log.h"
#include "sending.h"

namespace engine {
namespace {

// The probe says whether the replacement is possible; the real call whether it is used.
bool IsUsed(const Call& call) {
  return call.e.CheckCountLimit(call.tp) && Passes(call.e->condition, call) &&
         Passes(call.e->target, call.AsProbe()) && Perform(call.e->target, call);
}

// A card's own replacement saves that card; one of the field saves those that its value accepts.
void OfferReplacement(Effect effect, Batch& batch, const Cards& cards, bool own) {
  Effects& running = game().moves.replacing;
  if (effect->deleted || Contains(running, effect)) return;
  const ScopedPush replacing(running, effect);
  Call call = CallFor(effect, effect.GetHandlerPlayer(),
                      EventOf(EVENT_NONE, Group(cards), cards.front()->cause));
  UnchainedLink link(effect, call.tp);
  if (!IsUsed(call)) return;
  effect.UseCountLimit(call.tp);
  Cards saved = cards;
  if (!own) std::erase_if(saved, [&](Card card) { return !ValueOf(effect, card); });
  for (Card card : saved) {
    Log(effect, " saves ", card);
    batch.Spare(card);
  }
  Perform(effect->operation, call);
}

}  // namespace

void OfferReplacements(EffectCode code, Batch& batch) {
  if (game().index[code].empty()) return;
  for (Card card : batch.cards()) {
    for (Effect effect : ContinuousEffects(code, card)) {
      if (batch.Holds(card)) OfferReplacement(effect, batch, {card}, true);
    }
  }
  for (Effect effect : ContinuousEffects(code)) {
    Cards cards = batch.cards();
    // An earlier replacement may have taken this one's card away.
    if (!cards.empty() && IsInRange(effect)) OfferReplacement(effect, batch, cards, false);
  }
}

}  // namespace engine
