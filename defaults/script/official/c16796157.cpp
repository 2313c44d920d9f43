// Tribute this card: add 1 copy of the card that it names from the Deck or Graveyard to the hand.
#include "card_script.h"

namespace c16796157 {

constexpr Passcode id = 16796157;
constexpr Passcode kWanted = 80208158;

static Query copies(const Call& call) {
  Query cards = Own(call.tp, LOCATION_DECK | LOCATION_GRAVE);
  return step::GraveGuarded(call, cards.Where([](Card c) { return c.IsCode(kWanted); }));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfTribute)
      .Does(action::Search(copies))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kWanted}}; }

}  // namespace c16796157
