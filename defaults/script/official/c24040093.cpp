// While you control a face-up Fabled monster: you can send this card from your hand to the
// Graveyard; add 1 Fabled monster from your Deck to your hand, except one of this card's name.
#include "families/fabled.h"

namespace c24040093 {

constexpr Passcode id = 24040093;

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(fabled::IsMonster)));
}

static bool thfilter(Card c) { return fabled::IsMonster(c) && c.GetCode() != id; }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .SetCondition(thcon)
      .SetCost(Cost::SelfToGrave)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FABLED}};
}

}  // namespace c24040093
