// If this card is destroyed and sent from the field to the Graveyard: add 2 BOUNZER cards from your
// Deck to your hand.
#include "card_script.h"

namespace c17189532 {

// The trigger adds exactly two matching Deck cards to the hand or none at all. Its target step
// only counts and declares; the choice is made at resolution from a new search.
constexpr Passcode id = 17189532;

static Query bounzers(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_BOUNZER) && c.IsAbleToHand();
  });
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  // Both tests are needed: the event also occurs for cards sent from the hand or Deck, and for
  // those that leave the field without being destroyed, as by Tribute.
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_DESTROY);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetMatchingGroupCount(bounzers(call)) >= 2;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(bounzers(call));
  // The Deck may have changed since activation, and with one match left not even that one is
  // added.
  if (cards.size() < 2) return;
  step::AddToHand(call.tp, step::Select(call.tp, HINTMSG_ATOHAND, cards, 2, 2));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BOUNZER}};
}

}  // namespace c17189532
