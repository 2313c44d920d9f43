// Take CARD_KURIBOH or the other named monster from the Deck, and either add it to the hand or
// Special Summon it.
#include "card_script.h"

namespace c20065322 {

constexpr Passcode id = 20065322;
constexpr Passcode kOtherMonster = 57116033;

static bool filter(Card c) { return c.IsCode({CARD_KURIBOH, kOtherMonster}); }

// Both the activation check in target and the pick in activate go through this query, so a change
// to what qualifies reaches the two together.
static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(filter).Where(step::AbleToHandOrSummon(call));
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(searched(call));
}

static void activate(const Call& call) {
  Card monster = step::SelectOne(call.tp, STRING_NONE, searched(call));
  // Nothing is chosen at activation, so the Deck is searched afresh here and may yield no card.
  if (!monster) return;
  bool to_hand = monster.IsAbleToHand();
  if (to_hand && step::HasRoom(call.tp) && monster.IsCanBeSpecialSummoned(call.e, call.tp)) {
    // The player is asked only when both outcomes are possible: option 0 keeps to_hand true,
    // option 1 turns it false. A monster that cannot go to the hand skips the question and is
    // summoned.
    to_hand = Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)}) == 0;
  }
  if (to_hand) {
    step::AddToHand(call.tp, monster);
  } else {
    Duel::SpecialSummon(monster, call.tp);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_KURIBOH}};
}

}  // namespace c20065322
