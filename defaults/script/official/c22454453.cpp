// Place 1 card from your hand on the top or at the bottom of your Deck.
#include "card_script.h"

namespace c22454453 {

// Returns one hand card to an end of the Deck: activation only checks that some card can go back,
// while the card and the end are both picked on resolution.
constexpr Passcode id = 22454453;

static Query returnable(Player tp) { return Own(tp, LOCATION_HAND).Where(&Card::IsAbleToDeck); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, returnable(call.tp));
  if (!card) return;
  DeckSequence place = SEQ_DECKBOTTOM;
  // An empty Deck has no distinct ends, so the question is skipped and the bottom stands;
  // otherwise option 0 means top and option 1 bottom.
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0) {
    int choice = Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)});
    place = choice == 0 ? SEQ_DECKTOP : SEQ_DECKBOTTOM;
  }
  Duel::SendtoDeck(card, place, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22454453
