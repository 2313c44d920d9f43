// When a monster you control is destroyed by battle and sent to the Graveyard: Special Summon 1
// Level 4 or lower Elemental HERO monster from your hand or Deck.
#include "families/hero.h"

namespace c22020907 {

constexpr Passcode id = 22020907;

// The destroyed monsters are judged as the battle sent them to the Graveyard: one that has moved
// on since (banished from there by an earlier link's cost, say) still counts.
static bool destroyed_mine(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE) && c.IsLocation(LOCATION_GRAVE) && c.IsPreviousControler(tp);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static void initial_effect(Card c) {
  Effect battle_call = Activation(c, EVENT_BATTLE_DESTROYED)
                           .SetCondition(condition)
                           .Does(action::Summon(Yours(LOCATION_HAND | LOCATION_DECK,
                                                      hero::LowLevel(SET_ELEMENTAL_HERO)),
                                                {}, action::Chosen::kForNoPlayer))
                           .Register();
  step::KeepEventCardsFor(battle_call, destroyed_mine);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c22020907
