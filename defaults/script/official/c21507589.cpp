// Discard 1 card, then target 2 face-up banished Fish, Aqua or Sea Serpent monsters of yours: add
// them to your hand.
#include "families/recovery_and_sets.h"

namespace c21507589 {

constexpr Passcode id = 21507589;

static bool thfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_FISH | RACE_AQUA | RACE_SEASERPENT) && c.IsAbleToHand();
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                Own(call.tp, LOCATION_REMOVED).Where(thfilter), 2);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::DiscardOther())
      .SetTarget(target)
      .SetOperation(recovery_and_sets::ReturnTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21507589
