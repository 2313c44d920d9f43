// Once per turn, if you can conduct your Battle Phase this turn: you can target 1 face-up monster
// you control that does not already inflict piercing battle damage; until the end of this turn, if
// it attacks a Defense Position monster, it inflicts piercing battle damage.
#include "families/performapal.h"

namespace c22091345 {

constexpr Passcode id = 22091345;

static bool target(const Call& call) {
  Query faceup = Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.chkc) return faceup.Matches(call.chkc);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                faceup.Where([](Card c) { return !c.IsHasEffect(EFFECT_PIERCE); }));
}

static void operation(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) step::GivePiercing(call.Handler(), tc);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition([](const Call&) { return Duel::IsAbleToEnterBP(); })
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22091345
