// You can return this card from the field to the hand. During the Damage Step, before damage
// calculation, when your DARK monster battles an opponent's face-up monster: you can send this card
// from your hand to the GY; that opponent's monster loses ATK equal to its own ATK until the end of
// this turn.
#include "card_script.h"

namespace c26914168 {

constexpr Passcode id = 26914168;

static bool before_damage() {
  return Duel::GetCurrentPhase() == PHASE_DAMAGE && !Duel::IsDamageCalculated();
}

static bool dark_in_battle(Card monster, Player tp) {
  return monster.IsControler(tp) && monster.IsAttribute(ATTRIBUTE_DARK) &&
         monster.IsRelateToBattle();
}

static bool atkcon(const Call& call) {
  if (!before_damage()) return false;
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  return target && target.IsFaceup() &&
         (dark_in_battle(attacker, call.tp) || dark_in_battle(target, call.tp));
}

static void atkop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  if (!attacker.IsRelateToBattle() || !target || !target.IsRelateToBattle()) return;
  Card opposing = attacker.IsControler(call.tp) ? target : attacker;
  // A monster taken while this waited leaves no battle of the player's monster against the
  // opponent's, and the loss goes to neither.
  Card yours = opposing == target ? attacker : target;
  if (!yours.IsControler(call.tp) || !opposing.IsControler(call.Opponent())) return;
  if (!opposing.IsFaceup()) return;
  SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
      .SetValue(-opposing.GetAttack())
      .SetOwnerPlayer(call.tp)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(opposing);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  Duel::SetOperationInfo(
      CATEGORY_TOHAND,
      {.cards = call.Handler(), .count = 1, .player = call.tp, .param = LOCATION_MZONE});
  return true;
}

static void thop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(atkcon)
      .SetCost(Cost::SelfToGrave)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26914168
