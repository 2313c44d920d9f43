// Your opponent sends 1 Equip Spell from their Deck to the Graveyard. If there is none, they show
// their Deck.
#include "families/goat.h"

namespace c504700089 {

constexpr Passcode id = 504700089;

static bool tgfilter(Card c) { return c.IsType(TYPE_EQUIP); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) > 0;
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_DECK));
}

static void activate(const Call& call) {
  goat::SendToGraveOrReveal(Own(call.Opponent(), LOCATION_DECK).Where(tgfilter));
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_TOGRAVE).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700089
