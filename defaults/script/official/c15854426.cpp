// Once per turn, if a face-up WIND monster you controlled is returned from the field to the hand:
// you can Special Summon 1 Level 4 or lower WIND monster from your Deck.
#include "card_script.h"

namespace c15854426 {

constexpr Passcode id = 15854426;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP) && (c.GetPreviousAttributeOnField() & ATTRIBUTE_WIND);
  });
}

static Query winds(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsLevelBelow(4) && c.IsAttribute(ATTRIBUTE_WIND) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsRelateToEffect(call.e) && !c.IsStatus(STATUS_CHAINING) && step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(winds(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp) || !step::RelatedSelf(call)) return;
  step::SummonOne(call, winds(call));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15854426
