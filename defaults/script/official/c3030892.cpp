// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon 1 Level
// 4 or lower "Gladiator" monster from your Deck.
#include "families/gladiator.h"

namespace c3030892 {

constexpr Passcode id = 3030892;

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE);
}

static bool spfilter(Card c) { return c.IsSetCard(SET_GLADIATOR) && c.IsLevelBelow(4); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter), {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GLADIATOR}};
}

}  // namespace c3030892
