// If this card is added from your Deck to your hand by the effect of a Genex card: you can Special
// Summon it. It cannot be used as Synchro material, except for the Synchro Summon of a Genex
// monster.
#include "families/genex.h"

namespace c10178757 {

constexpr Passcode id = 10178757;

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_EFFECT) && call.re && genex::Is(call.re.GetHandler()) &&
         c.GetPreviousLocation() == LOCATION_DECK && c.IsPreviousControler(call.tp);
}

static bool synlimit(Effect, Card synchro) { return synchro && !genex::Is(synchro); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(synlimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GENEX}}; }

}  // namespace c10178757
