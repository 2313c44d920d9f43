// Pendulum Effect: Pendulum monsters you control gain 300 ATK.
// Monster Effect: once per turn: you can target 1 face-up monster on the field whose ATK differs
// from its original ATK; if it is higher, it gains 1000 ATK, and if it is lower, it loses 1000 ATK.
#include "families/performapal.h"

namespace c17857780 {

constexpr Passcode id = 17857780;

static bool changed(Card c) { return c.IsFaceup() && c.GetAttack() != c.GetBaseAttack(); }

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(changed));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.GetAttack() == tc.GetBaseAttack()) return;
  int change = tc.GetAttack() > tc.GetBaseAttack() ? 1000 : -1000;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, change, RESET_EVENT | RESETS_STANDARD);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  MonstersEffect(c, LOCATION_PZONE, EFFECT_UPDATE_ATTACK, Side::You,
                 [](Card m) { return m.IsType(TYPE_PENDULUM); })
      .SetValue(300)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17857780
