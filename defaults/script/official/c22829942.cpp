// Once per turn: discard 1 card; add 1 CARD_POLYMERIZATION from your Deck or Graveyard to your
// hand. Once per turn, during the End Phase: target 1 monster in your Graveyard that was used as
// Fusion Material this turn; add it to your hand.
#include "card_script.h"
#include "families/fusion_support.h"

namespace c22829942 {

constexpr Passcode id = 22829942;

static Query spells(const Call& call) {
  return step::GraveGuarded(
      call, Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(fusion_support::IsBasicSpell));
}

static bool thfilter(Card c) {
  return fusion_support::IsUsedMaterial(c) && c.GetTurnID() == Duel::GetTurnCount();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::Discard())
      .Does(action::Search(spells, action::Chosen::kForNoPlayer))
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c22829942
