// Once per turn, when this face-up card changes its battle position: send 1 WATER monster from your
// Deck to the Graveyard.
#include "card_script.h"

namespace c14771222 {

constexpr Passcode id = 14771222;

static bool tgfilter(Card c) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WATER) && c.IsAbleToGrave();
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return !call.Handler().IsStatus(STATUS_CHAINING);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  Group g = step::Select(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(tgfilter));
  Duel::SendtoGrave(g, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition([](Effect e) { return e.GetHandler().IsPreviousPosition(POS_FACEUP); })
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14771222
