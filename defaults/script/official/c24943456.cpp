// 1 Tuner + 1 or more non-Tuner TG monsters. If this card attacks a Defense Position monster,
// inflict piercing battle damage. If this card on the field is destroyed: draw 1 card.
#include "families/tg.h"

namespace c24943456 {

constexpr Passcode id = 24943456;

static bool drcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_DESTROY);
}

// Draws 1, declared as 1 card for you.
static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetPlayer(call.tp);
  Duel::SetTargetParam(1);
  Duel::SetOperationInfo(CATEGORY_DRAW, {.count = 1, .player = call.tp, .param = 1});
  return true;
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfArchetype(SET_TG))});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_PIERCE).Register();

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(step::DrawTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TG}}; }

}  // namespace c24943456
