// Send 1 other Speedroid card from your hand to the Graveyard; add 1 Speedroid monster from your
// Deck to your hand. You can activate only 1 card of this name per turn.
#include "families/speedroid.h"

namespace c29114773 {

constexpr Passcode id = 29114773;

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::ToGrave([](const Call& call) {
        return Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where(speedroid::Is);
      }))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card m) { return speedroid::Is(m) && m.IsMonster(); }),
          action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29114773
