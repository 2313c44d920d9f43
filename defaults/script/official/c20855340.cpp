// If this card you controlled is destroyed and sent to the Graveyard: you can Special Summon 1
// Evolsaur monster from your hand.
#include "families/evolsaur.h"

namespace c20855340 {

constexpr Passcode id = 20855340;

static bool spfilter(Card c) { return c.IsSetCard(SET_EVOLSAUR); }

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousControler(call.tp) &&
         c.IsReason(REASON_DESTROY);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(evolsaur::HandSummonTarget(spfilter, evolsaur::kFromDestruction))
      .SetOperation(evolsaur::HandSummonOperation(spfilter, evolsaur::kFromDestruction))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EVOLSAUR}};
}

}  // namespace c20855340
