// Only 1 Earthbound Immortal can be on the field. Destroyed while there is no face-up Field Spell.
// Cannot be targeted for attacks; can attack directly. Once per turn: you can Tribute 1 other
// monster, then target 1 face-up monster your opponent controls; take control of it until the End
// Phase.
#include "families/earthbound.h"

namespace c15187079 {

constexpr Passcode id = 15187079;

static Query candidates(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([e = call.e](Card c) {
    return c.IsFaceup() && c.IsAbleToChangeControler() && c.IsCanBeEffectTarget(e);
  });
}

static bool ctlcost(const Call& call) {
  TributeOptions options = {
      .check = aux::ReleaseCheckTarget(Duel::GetMatchingGroup(candidates(call))),
      .except = call.Handler()};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, options);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, options), REASON_COST);
  return true;
}

static bool ctltg(const Call& call) {
  Query targets = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAbleToChangeControler();
  });
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, targets);
}

static void ctlop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    Duel::GetControl(tc, call.tp, {.until = PHASE_END, .count = 1});
  }
}

static void initial_effect(Card c) {
  earthbound::AddImmortalFrame(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(ctlcost)
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EARTHBOUND_IMMORTAL}};
}

}  // namespace c15187079
