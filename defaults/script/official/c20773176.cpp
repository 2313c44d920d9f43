// Pendulum Scale: you cannot Pendulum Summon monsters, except Nekroz and Zefra monsters. This
// effect cannot be negated. Monster effect: if a face-up Nekroz or Zefra monster in your Monster
// Zone, or a Nekroz or Zefra card in your Pendulum Zone, except a card of this name, is destroyed
// by battle or card effect: you can Special Summon this card from your hand or Graveyard. You can
// use this effect of this card's name only once per turn.
#include "families/zefra.h"

namespace c20773176 {

constexpr Passcode id = 20773176;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsSetCard({SET_NEKROZ, SET_ZEFRA}) &&
           !c.IsCode(id) && c.IsPreviousControler(tp) &&
           ((c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP)) ||
            c.IsPreviousLocation(LOCATION_PZONE));
  });
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  zefra::AddPendulumLock(c, SET_NEKROZ);

  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_DESTROYED)
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NEKROZ, SET_ZEFRA}};
}

}  // namespace c20773176
