// Send 2 Spells from your hand to the Graveyard, then target 1 Spell in your Graveyard: add it to
// your hand.
#include "families/recovery_and_sets.h"

namespace c29228529 {

constexpr Passcode id = 29228529;

static Query spells_in_hand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(&Card::IsSpell).Except(call.Handler());
}

static bool thfilter(Card c) { return c.IsSpell() && c.IsAbleToHand(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetCost(Cost::ToGrave(spells_in_hand, 2))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(recovery_and_sets::ReturnTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29228529
