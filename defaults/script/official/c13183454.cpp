// 2 Level 5 Winged Beasts. Detach 1 material and target an opponent's face-up monster: its ATK
// becomes 0.
#include "card_script.h"

namespace c13183454 {

// Registers an Xyz Summon procedure and one ignition effect whose two halves share a condition:
// target offers only monsters with ATK to lose, and operation checks the chosen one again at
// resolution.
constexpr Passcode id = 13183454;

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::HasNonZeroAttack);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  // ATK may have dropped to 0 since targeting, for instance through a chained effect, and then
  // nothing is applied; a monster still at 2400 is set to 0.
  if (tc && tc.GetAttack() > 0) step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, 0);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_WINGEDBEAST), .level = 5, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13183454
