// Once per turn, at any time: Tribute 1 face-up EARTH monster, and target up to 2 cards in your
// opponent's Graveyard; banish them.
#include "card_script.h"

namespace c1802450 {

constexpr Passcode id = 1802450;

static bool cost(const Call& call) {
  return aux::PayWithTributes(
      call, {.filter = [](Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_EARTH); }});
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE,
                                Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToRemove), 1,
                                2);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(step::BanishTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1802450
