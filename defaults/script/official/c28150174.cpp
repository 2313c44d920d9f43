// 2 Level 4 monsters
// Once per turn: you can detach 1 material from this card, then target 1 Defense Position monster
// on the field; change it to face-up Attack Position, and if you do, it loses 600 ATK.
#include "families/photon.h"

namespace c28150174 {

constexpr Passcode id = 28150174;

static bool postg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_DEFENSE,
                                Both(LOCATION_MZONE).Where(&Card::IsDefensePos));
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsDefensePos()) return;
  Duel::ChangePosition(tc, POS_FACEUP_ATTACK);
  if (tc.IsPosition(POS_FACEUP_ATTACK)) step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -600);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28150174
