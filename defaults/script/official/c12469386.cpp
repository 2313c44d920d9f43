// If a face-up Level 5 or higher Plant monster you control is destroyed while this card is in your
// Graveyard: you can Special Summon this card.
#include "card_script.h"

namespace c12469386 {

constexpr Passcode id = 12469386;

static bool spcon(const Call& call) {
  return call.eg.IsExists([self = call.Handler(), tp = call.tp](Card c) {
    return c != self && c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP) && c.GetPreviousLevelOnField() >= 5 &&
           c.IsPreviousRaceOnField(RACE_PLANT);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e) && step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(step::SummonSelf)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12469386
