// Pendulum Effect: once per turn, when an opponent's monster declares an attack: you can Tribute 1
// Performapal monster; negate the attack, and end the Battle Phase.
// Monster Effect: while a Performapal or Odd-Eyes monster you control is attacking, your opponent
// cannot activate cards.
#include "families/performapal.h"

namespace c12255007 {

constexpr Passcode id = 12255007;

// The attack goes on while its attacker is still in the battle, and to the battle's end once the
// battle itself destroyed it; moved on by an effect, or back on the field as a new card, it attacks
// no more. It is yours by the side it fought on: taken by the opponent, it is no monster of yours.
static bool attacking(Effect e) {
  Card attacker = Duel::GetAttacker();
  if (!attacker) return false;
  const bool attacks =
      attacker.IsRelateToBattle() || (!attacker.IsOnField() && attacker.IsBattleDestroyed());
  return attacks && step::BattleSideOf(attacker) == e.GetHandlerPlayer() &&
         performapal::IsOrOddEyes(attacker);
}

static bool card_activation(Effect e, Effect re, Player) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE) && !re.GetHandler().IsImmuneToEffect(e);
}

static bool negcon(const Call& call) { return !Duel::IsTurnPlayer(call.tp); }

static void negop(const Call& call) {
  if (!step::RelatedSelf(call) || !Duel::NegateAttack()) return;
  Duel::SkipPhase(call.Opponent(), PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(attacking)
      .SetValue(card_activation)
      .Register();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_ATTACK_ANNOUNCE)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetCost(Cost::Tribute(1, performapal::Is))
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL, SET_ODD_EYES}};
}

}  // namespace c12255007
