// When a monster you control is destroyed by battle and sent to the Graveyard: Special Summon 1
// Level 4 or lower Elemental HERO monster from your hand or Deck.
#include "families/hero.h"

namespace c22020907 {

constexpr Passcode id = 22020907;

static bool condition(const Call& call) {
  return call.eg.IsExists([&](Card c) {
    return c.IsReason(REASON_BATTLE) && c.IsLocation(LOCATION_GRAVE) &&
           c.IsPreviousControler(call.tp);
  });
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BATTLE_DESTROYED)
      .SetCondition(condition)
      .Does(action::Summon(Yours(LOCATION_HAND | LOCATION_DECK, hero::LowLevel(SET_ELEMENTAL_HERO)),
                           {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c22020907
