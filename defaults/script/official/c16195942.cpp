// 2 Level 4 monsters. You can detach 2 materials from this card, then target 1 monster your
// opponent controls; its ATK becomes half its current ATK, and this card gains that much ATK.
#include "card_script.h"

namespace c16195942 {

constexpr Passcode id = 16195942;

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::HasNonZeroAttack);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Card c = call.Handler();
  int half = Half(tc.GetAttack());
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, half);
  if (Card self = step::FaceupSelf(call)) {
    step::Give(c, self, EFFECT_UPDATE_ATTACK, half, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16195942
