// Activate only if your Deck holds more cards than your opponent's: send cards from the top of your
// Deck to the Graveyard, as many as the difference.
#include "card_script.h"

namespace c11110587 {

constexpr Passcode id = 11110587;

static int difference(Player tp) {
  return Duel::GetFieldGroupCount(tp, LOCATION_DECK) -
         Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_DECK);
}

static bool condition(const Call& call) { return difference(call.tp) > 0; }

static bool target(const Call& call) {
  int count = difference(call.tp);
  if (call.IsProbe()) return count > 0 && Duel::IsPlayerCanDiscardDeck(call.tp, count);
  Duel::SetOperationInfo(CATEGORY_DECKDES, Amount(call.tp, count));
  return true;
}

static void activate(const Call& call) {
  int count = difference(call.tp);
  if (count > 0) Duel::DiscardDeck(call.tp, count, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DECKDES)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11110587
