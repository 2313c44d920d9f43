// If you control a Blackwing monster of another name, you can Special Summon this card from your
// hand. Once per turn: target 1 face-up monster the opponent controls; halve its ATK and DEF.
#include "families/blackwing.h"

namespace c2009101 {

constexpr Passcode id = 2009101;

static bool spcon(Effect, Card c) {
  Player tp = c.GetControler();
  Query others = blackwing::Controlled(tp).Where([](Card other) { return other.GetCode() != id; });
  return step::HasRoom(tp) && Duel::IsExistingMatchingCard(others);
}

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, Half(tc.GetAttack()));
  step::Give(call.Handler(), tc, EFFECT_SET_DEFENSE_FINAL, Half(tc.GetDefense()));
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND).SetCondition(spcon).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c2009101
