// If this card is Normal or Special Summoned: you can send 1 Tellarknight card from your Deck to
// the Graveyard, except a card of this name. You can use this effect of this card's name only once
// per turn.
#include "families/tellarknight.h"

namespace c1050186 {

constexpr Passcode id = 1050186;

static void initial_effect(Card c) {
  tellarknight::RegisterForEachSummon(tellarknight::SummonTrigger(c, id).Does(action::SendToGrave(
      Yours(LOCATION_DECK, [](Card t) { return tellarknight::Is(t) && !t.IsCode(id); }))));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TELLARKNIGHT}};
}

}  // namespace c1050186
