// Cannot be Normal Summoned unless you control a face-up Ghostrick monster. Once per turn: you can
// change this card to face-down Defense Position. Once per turn: you can target 1 face-up monster
// your opponent controls; change it to face-down Defense Position.
#include "families/ghostrick.h"

namespace c27491571 {

constexpr Passcode id = 27491571;

static bool postg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCanTurnSet();
  });
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, monsters);
}

static void posop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  ghostrick::AddHiding(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GHOSTRICK}};
}

}  // namespace c27491571
