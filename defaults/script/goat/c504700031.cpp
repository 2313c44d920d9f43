// When a monster you control is destroyed by battle and sent to the Graveyard: Special Summon 1
// Level 4 or lower Elemental HERO monster from your hand or Deck. If there is none, show your hand
// and Deck.
#include "families/goat_summons.h"

namespace c504700031 {

constexpr Passcode id = 504700031;

static bool condition(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsReason(REASON_BATTLE) && c.IsLocation(LOCATION_GRAVE) &&
           c.GetPreviousControler() == tp;
  });
}

static bool spfilter(Card c) { return c.IsLevelBelow(4) && c.IsSetCard(SET_ELEMENTAL_HERO); }

static void activate(const Call& call) { goat_summons::SummonFromHandOrDeck(call, spfilter); }

static void initial_effect(Card c) {
  goat_summons::SummonActivation(c, EVENT_BATTLE_DESTROYED)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c504700031
