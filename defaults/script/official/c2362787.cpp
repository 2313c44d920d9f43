// Pay 800 Life Points, then target 1 face-up banished LIGHT monster of yours: add it to your hand.
#include "families/recovery_and_sets.h"

namespace c2362787 {

constexpr Passcode id = 2362787;

static bool thfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsAbleToHand();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetCost(Cost::PayLP(800))
      .Does(action::AddTargetToHand(Yours(LOCATION_REMOVED, thfilter)))
      .SetOperation(recovery_and_sets::ReturnTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2362787
