// Activate only while you control a face-up CARD_DARK_MAGICIAN_GIRL: Special Summon 1
// CARD_DARK_MAGICIAN from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_summons.h"

namespace c504700020 {

constexpr Passcode id = 504700020;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_DARK_MAGICIAN_GIRL);
  }));
}

static void activate(const Call& call) {
  goat_summons::SummonFromHandOrDeck(call, [](Card c) { return c.IsCode(CARD_DARK_MAGICIAN); });
}

static void initial_effect(Card c) {
  goat_summons::SummonActivation(c).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL}};
}

}  // namespace c504700020
