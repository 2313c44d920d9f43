// If you control a face-up Melodious monster, you can Special Summon this card from your hand. You
// can only Special Summon this card this way once per turn. Once per turn: you can target 1
// Melodious monster you control; change its battle position.
#include "families/melodious.h"

namespace c16021142 {

constexpr Passcode id = 16021142;

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(melodious::IsFaceupMonster));
}

static bool postg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return melodious::IsFaceupMonster(c) && c.IsCanChangePosition();
  });
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, monsters);
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::ChangePosition(tc,
                       tc.IsPosition(POS_FACEUP_ATTACK) ? POS_FACEUP_DEFENSE : POS_FACEUP_ATTACK);
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MELODIOUS}};
}

}  // namespace c16021142
