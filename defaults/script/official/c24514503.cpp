// While your opponent controls at least 2 more monsters than you do: you can Special Summon this
// card from your hand. It cannot be destroyed by card effects. You can target 1 Effect monster your
// opponent controls; negate its effects. You can use each effect of this card's name only once per
// turn.
#include "families/conditional_self_summons.h"

namespace c24514503 {

constexpr Passcode id = 24514503;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) >=
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) + 2;
}

static bool negtg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsType(TYPE_EFFECT) && c.IsNegatableMonster();
  });
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE, monsters);
}

static void negop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) tc.NegateEffects(call.Handler());
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  conditional_self_summons::SelfSummon(c, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24514503
