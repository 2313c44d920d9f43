// You can discard this card: add up to 2 copies of the named card from your Deck to your hand. If
// there is none, show your Deck.
#include "families/goat.h"

namespace c504700054 {

constexpr Passcode id = 504700054;
constexpr Passcode kSearched = 31786629;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kSearched) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(0, call.tp, LOCATION_DECK));
}

// Taking none of them shows nothing; only a Deck without any is shown.
static void thop(const Call& call) {
  if (step::AddToHand(call.tp, searched(call), 0, 2) > 0) return;
  if (!Duel::IsExistingMatchingCard(searched(call))) Duel::GoatConfirm(call.tp, LOCATION_DECK);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSearched}}; }

}  // namespace c504700054
