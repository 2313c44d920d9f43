// If this card is Special Summoned by the effect of a Heroic Challenger card: you can add 1 Heroic
// Challenger monster from your Deck to your hand. You can use this effect of this card's name only
// once per turn.
#include "families/heroic.h"

namespace c28194325 {

constexpr Passcode id = 28194325;

static bool condition(const Call& call) {
  return call.re && heroic::IsChallenger(call.re.GetHandler());
}

static bool challenger(Card c) { return heroic::IsChallenger(c) && c.IsMonster(); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, challenger), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HEROIC_CHALLENGER}};
}

}  // namespace c28194325
