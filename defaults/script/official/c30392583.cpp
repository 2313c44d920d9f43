// This card is used to Ritual Summon the Ritual Monster of the passcode 94997874. You must also
// Tribute monsters from your hand or field whose total Levels equal 9 or more. You can banish this
// card from your Graveyard, except the turn it was sent there; add 1 Prediction Princess monster
// from your Deck to your hand.
#include "card_script.h"

namespace c30392583 {

constexpr Passcode id = 30392583;
constexpr Passcode kRitualMonster = 94997874;

static bool princess(Card c) { return c.IsSetCard(SET_PREDICTION_PRINCESS) && c.IsMonster(); }

static void initial_effect(Card c) {
  Ritual::AddProcGreaterCode(c, 9, kRitualMonster);

  Ignition(c, LOCATION_GRAVE)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, princess), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PREDICTION_PRINCESS}};
}

}  // namespace c30392583
