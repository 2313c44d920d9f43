// Pendulum Scale: you cannot Pendulum Summon monsters, except tellarknight and Zefra monsters. This
// effect cannot be negated. Monster effect: if this card is Normal, Flip or Pendulum Summoned: you
// can target 1 other face-up tellarknight or Zefra card in your Monster Zone or Pendulum Zone, and
// 1 face-down card your opponent controls; destroy them. You can use this effect of this card's
// name only once per turn.
#include "families/zefra.h"

namespace c22617205 {

constexpr Passcode id = 22617205;

static bool destg(const Call& call) {
  Player tp = call.tp;
  Query pair = Places(tp, LOCATION_MZONE | LOCATION_PZONE, LOCATION_ONFIELD)
                   .Where([tp](Card c) {
                     if (c.IsControler(tp)) {
                       return c.IsFaceup() && c.IsSetCard({SET_TELLARKNIGHT, SET_ZEFRA});
                     }
                     return c.IsFacedown();
                   })
                   .Except(call.Handler());
  return step::TargetOneOnEachSide(call, CATEGORY_DESTROY, HINTMSG_DESTROY, pair);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  zefra::AddPendulumLock(c, SET_TELLARKNIGHT);

  Effect destroy = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DESTROY)
                       .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                       .SetCountLimit(1, id)
                       .SetTarget(destg)
                       .SetOperation(step::DestroyTargets)
                       .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
  destroy.Clone()
      .SetCode(EVENT_SPSUMMON_SUCCESS)
      .SetCondition([](const Call& call) { return call.Handler().IsPendulumSummoned(); })
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_TELLARKNIGHT, SET_ZEFRA}};
}

}  // namespace c22617205
