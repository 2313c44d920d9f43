// You can send this card from your hand to the Graveyard: add 1 CARD_NECROVALLEY from your Deck to
// your hand.
#include "families/gravekeepers.h"

namespace c17393207 {

constexpr Passcode id = 17393207;

static Query valley(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(CARD_NECROVALLEY) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, valley(call));
}

// The first one found is taken; the player is not asked.
static void thop(const Call& call) {
  Card found = Duel::GetFirstMatchingCard(valley(call));
  if (found) step::AddToHand(call.tp, found);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCost(Cost::SelfDiscardToGrave)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_NECROVALLEY}};
}

}  // namespace c17393207
