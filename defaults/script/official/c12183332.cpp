// Once per turn: you can pay 300 Life Points; shuffle your Deck or your opponent's Deck.
#include "card_script.h"

namespace c12183332 {

constexpr Passcode id = 12183332;

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  Duel::ShuffleDeck(option == 0 ? call.tp : call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(300))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12183332
