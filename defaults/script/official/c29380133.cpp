// When this card is changed from Attack Position to Defense Position: you can place any number of
// cards from your hand on the bottom of the Deck.
#include "card_script.h"

namespace c29380133 {

constexpr Passcode id = 29380133;

static bool tdcon(Effect e) {
  Card c = e.GetHandler();
  return c.IsPreviousPosition(POS_ATTACK) && c.IsPosition(POS_DEFENSE);
}

static Query returnable(Player tp) { return Own(tp, LOCATION_HAND).Where(&Card::IsAbleToDeck); }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void tdop(const Call& call) {
  Group g = step::Select(call.tp, HINTMSG_TODECK, returnable(call.tp), 1, 99);
  Duel::SendtoDeck(g, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29380133
