// If you control a face-up CARD_DARK_MAGICIAN_GIRL: Special Summon 1 CARD_DARK_MAGICIAN from your
// hand or Deck.
#include "card_script.h"

namespace c13604200 {

constexpr Passcode id = 13604200;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsCode(CARD_DARK_MAGICIAN_GIRL); }
static bool spfilter(Card c) { return c.IsCode(CARD_DARK_MAGICIAN); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(cfilter));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCondition(condition)
      .Does(action::Summon(Yours(LOCATION_DECK | LOCATION_HAND, spfilter)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL}};
}

}  // namespace c13604200
