// Activate only while a face-up CARD_HARPIE_LADY is on the field: Special Summon 1
// CARD_HARPIE_LADY or CARD_HARPIE_LADY_SISTERS from your hand or Deck, ignoring its summoning
// conditions. If there is none, show your hand and Deck.
#include "families/goat_summons.h"

namespace c504700157 {

constexpr Passcode id = 504700157;

static bool condition(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_HARPIE_LADY);
  }));
}

static void activate(const Call& call) {
  Card summoned = goat_summons::SummonFromHandOrDeck(
      call,
      [](Card c) {
        return c.IsCode({CARD_HARPIE_LADY, CARD_HARPIE_LADY_SISTERS});
      },
      {.ignore_conditions = true});
  if (summoned) summoned.CompleteProcedure();
}

static void initial_effect(Card c) {
  goat_summons::SummonActivation(c).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_HARPIE_LADY, CARD_HARPIE_LADY_SISTERS}};
}

}  // namespace c504700157
