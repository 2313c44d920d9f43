// This card must attack, if able. When this face-up Attack Position card is chosen as an attack
// target: change it to Defense Position. When this card is Normal Summoned: add 1 Karakuri card
// from your Deck to your hand.
#include "families/karakuri.h"

namespace c30230789 {

constexpr Passcode id = 30230789;

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return karakuri::Is(c) && c.IsAbleToHand();
  }));
}

static void initial_effect(Card c) {
  karakuri::AddMustAttack(c);
  karakuri::AddDefendWhenAttacked(c, id);
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c30230789
