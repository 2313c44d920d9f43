// During your turn, monsters your opponent controls become Plant. If this face-up card you control
// is destroyed by your opponent and sent to the Graveyard: draw 1 card.
#include "card_script.h"

namespace c14730606 {

constexpr Passcode id = 14730606;

static bool racecon(Effect e) { return Duel::GetTurnPlayer() == e.GetHandlerPlayer(); }

static bool drcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsPreviousControler(call.tp) && c.IsReason(REASON_DESTROY) && call.rp == call.Opponent();
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_CHANGE_RACE, Side::Opponent)
      .SetCondition(racecon)
      .SetValue(RACE_PLANT)
      .Register();
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14730606
