// During either player's turn: you can banish this card from your hand or Graveyard, then target 1
// face-up Battlin' Boxer monster you control; banish it until your next Standby Phase.
#include "families/battlin_boxer.h"

namespace c24184846 {

constexpr Passcode id = 24184846;

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && battlin_boxer::IsMonster(c) && c.IsAbleToRemove();
  });
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, targets(call));
}

static bool returncon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount() != call.e.GetLabel();
}

// A monster that has left the banishment since is another card, even when it is banished again.
static void returnop(const Call& call) {
  if (Card banished = step::StillKept(call.e, 1)) Duel::ReturnToField(banished);
  call.e.Reset();
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  bool own_draw_phase = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_DRAW);
  Effect back = DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
                    .SetCountLimit(1)
                    .SetLabel(own_draw_phase ? 0 : Duel::GetTurnCount())
                    .SetCondition(returncon)
                    .SetOperation(returnop);
  step::Keep(back, tc, 1).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfBanish)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTLIN_BOXER}};
}

}  // namespace c24184846
