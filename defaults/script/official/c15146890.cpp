// Pendulum Zone: once per turn, if your other Pendulum Zone holds a Magician card: you can discard
// 1 Pendulum card, then target 1 face-up monster on the field; destroy it.
#include "families/magician.h"

namespace c15146890 {

constexpr Passcode id = 15146890;

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(magician::BesideAnotherMagician)
      .SetCost(Cost::Discard([](Card p) { return p.IsType(TYPE_PENDULUM); }))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGICIAN}};
}

}  // namespace c15146890
