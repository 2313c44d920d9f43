// Once per turn by name: Tribute 1 monster, then target 1 monster on the field: return it to the
// hand.
#include "card_script.h"

namespace c28565527 {

constexpr Passcode id = 28565527;

static Query returnable() { return Both(LOCATION_MZONE).Where(&Card::IsAbleToHand); }

static bool leaves_a_target(Card tribute) {
  return Duel::IsExistingTarget(returnable().Except(tribute));
}

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc) return true;  // the cost makes sure of a target
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returnable());
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Tribute(1, leaves_a_target))
      .Does(action::ReturnTargetToHand(Anyones(LOCATION_MZONE)))
      .SetTarget(target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28565527
