// When a Fairy monster you control is targeted for an attack: you can Tribute it and send this card
// from your hand to the Graveyard, then target 1 other face-up monster you control; the attack
// moves to it, and it gains ATK equal to the Tributed monster's original ATK until the end of this
// turn.
#include "card_script.h"

namespace c28593329 {

constexpr Passcode id = 28593329;

static bool cost(const Call& call) {
  Card c = call.Handler();
  Card target = Duel::GetAttackTarget();
  if (call.IsProbe()) {
    // Only while it is still in the battle: one that has moved on since is another card, though
    // the battle still names it.
    return c.IsAbleToGraveAsCost() && target && target.IsRelateToBattle() &&
           target.IsControler(call.tp) && target.IsRace(RACE_FAIRY) && target.IsReleasable();
  }
  call.e.SetLabel(target.GetBaseAttack());
  Duel::Release(target, REASON_COST);
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static Query others(const Call& call) {
  Query faceup = Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  Card target = Duel::GetAttackTarget();
  return target ? faceup.Except(Group().AddCard(target)) : faceup;
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, others(call));
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Duel::ChangeAttackTarget(tc);
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, call.e.GetLabel(),
             RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28593329
