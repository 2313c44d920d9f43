// Send a monster you control to the Graveyard: gain Life Points equal to its printed ATK.
#include "card_script.h"

namespace c21070956 {

constexpr Passcode id = 21070956;

// The label tells the target that the cost can be paid, and once it is paid, the amount.
static bool cost(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToGraveAsCost);
  if (call.IsProbe()) {
    bool payable = Duel::IsExistingMatchingCard(monsters);
    call.e.SetLabel(payable);
    return payable;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_TOGRAVE, monsters);
  call.e.SetLabel(std::max(monster.GetTextAttack(), 0));
  Duel::SendtoGrave(monster, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  int label = call.e.GetLabel();
  call.e.SetLabel(0);
  if (call.IsProbe()) return label != 0;
  return step::AimAtPlayer(CATEGORY_RECOVER, call.tp, label);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(step::RecoverTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21070956
