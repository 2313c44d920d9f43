// Activate only if you control no monster in your Main Monster Zones. Each player sends the top 2
// cards of their Deck to the Graveyard. Then, if you have 3 or more Spells in your Graveyard, you
// can return every monster in your opponent's Extra Monster Zones to the Deck.
#include "families/sky_striker.h"

namespace c21623008 {

constexpr Passcode id = 21623008;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDiscardDeck(call.tp, 2) &&
           Duel::IsPlayerCanDiscardDeck(call.Opponent(), 2);
  }
  return true;
}

static void activate(const Call& call) {
  Duel::DiscardDeck(call.tp, 2, REASON_EFFECT);
  Duel::DiscardDeck(call.Opponent(), 2, REASON_EFFECT);
  Group extra = Duel::GetMatchingGroup(
      Opposing(call.tp, LOCATION_MZONE).Where([](Card m) { return m.GetSequence() >= 5; }));
  if (sky_striker::HasThreeSpellsInGraveyard(call.tp) && !extra.empty() &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    Duel::SendtoDeck(extra, SEQ_DECKTOP, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DECKDES | CATEGORY_TODECK)
      .SetCondition(sky_striker::MainZonesEmpty)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21623008
