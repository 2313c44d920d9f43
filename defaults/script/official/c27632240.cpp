// Once per turn, when a monster on the field is returned to the hand or the Deck: send 1 WIND
// monster from your Deck to the Graveyard.
#include "card_script.h"

namespace c27632240 {

constexpr Passcode id = 27632240;

static bool handcon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsPreviousLocation(LOCATION_MZONE); });
}

static bool deckcon(const Call& call) {
  return call.eg.IsExists(
      [](Card c) { return c.IsPreviousLocation(LOCATION_MZONE) && c.IsLocation(LOCATION_DECK); });
}

static bool tgfilter(Card c) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WIND) && c.IsAbleToGrave();
}

static bool tgtg(const Call& call) {
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void tgop(const Call& call) {
  if (!step::FaceupSelf(call)) return;
  Group g = step::Select(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(tgfilter));
  Duel::SendtoGrave(g, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect e = ForcedTrigger(c, LOCATION_MZONE, EVENT_TO_HAND)
                 .SetDescription(aux::Stringid(id, 0))
                 .SetCategory(CATEGORY_TOGRAVE)
                 .SetCountLimit(1, 0, EFFECT_COUNT_CODE_SINGLE)
                 .SetCondition(handcon)
                 .SetTarget(tgtg)
                 .SetOperation(tgop)
                 .Register();
  e.Clone().SetCode(EVENT_TO_DECK).SetCondition(deckcon).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27632240
