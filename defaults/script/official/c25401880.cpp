// Pay 800 Life Points, then target 1 or 2 face-up banished Psychic monsters of yours: add them to
// your hand.
#include "families/recovery_and_sets.h"

namespace c25401880 {

constexpr Passcode id = 25401880;

static bool thfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_PSYCHIC) && c.IsAbleToHand(); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                Own(call.tp, LOCATION_REMOVED).Where(thfilter), 1, 2);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::PayLP(800))
      .SetTarget(target)
      .SetOperation(recovery_and_sets::ReturnTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25401880
