// If this card is sent to the Graveyard by a card effect: look at the top 3 cards of your Deck and
// place them back in any order; you can then place all 3 on the bottom of your Deck.
#include "card_script.h"

namespace c19959742 {

constexpr Passcode id = 19959742;

static bool condition(const Call& call) {
  return call.Handler().IsReason(REASON_EFFECT) &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= 3;
}

static void operation(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) < 3) return;
  Duel::SortDecktop(call.tp, call.tp, 3);
  if (Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)}) == 1) {
    Duel::MoveToDeckBottom(3, call.tp);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19959742
