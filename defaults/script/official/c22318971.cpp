// When this face-up Defense Position card is targeted for an attack: you can banish 1 other monster
// you control; banish this card until your next Standby Phase, and the attacker must attack this
// turn.
#include "card_script.h"

namespace c22318971 {

constexpr Passcode id = 22318971;

static bool condition(const Call& call) { return call.Handler().IsPosition(POS_FACEUP_DEFENSE); }

static bool cost(const Call& call) {
  Query others = Own(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToRemove).Except(call.Handler());
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(others);
  Duel::Remove(step::Select(call.tp, HINTMSG_REMOVE, others, 1, 1), POS_FACEUP, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToRemove();
  Duel::SetTargetCard(Duel::GetAttacker());
  return step::DeclareSelf(call, CATEGORY_REMOVE, PLAYER_0);
}

static bool returncon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

// Once it has left the banishment, it is another card, even when it is banished again.
static void returnop(const Call& call) {
  if (Card c = step::StillKept(call.e)) Duel::ReturnToField(c);
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || Duel::Remove(c, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  Effect back = DuelWatcher(c, EVENT_PHASE + PHASE_STANDBY)
                    .SetCountLimit(1)
                    .SetReset(RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN)
                    .SetCondition(returncon)
                    .SetOperation(returnop);
  step::Keep(back, c).RegisterFor(call.tp);
  Card attacker = step::FaceupTarget(call);
  if (attacker) step::Give(c, attacker, EFFECT_MUST_ATTACK, {}, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22318971
