// Before damage calculation, if your Dinowrestler monster battles an opponent's monster whose ATK
// is equal to or higher than its own (Quick Effect): you can send this card from your hand to the
// Graveyard; your monster is not destroyed by that battle, and after this Damage Step, end the
// Battle Phase. During the End Phase of the turn this effect was used, if you control fewer
// monsters than your opponent: you can Special Summon this card from your Graveyard. You can only
// use this effect once per turn.
#include "card_script.h"

namespace c11755663 {

constexpr Passcode id = 11755663;

// Of the battling monsters, the player's and the opponent's, if the battle is between them.
static std::pair<Card, Card> battlers(Player tp) {
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  if (!attacker || !target) return {};
  // The sides as the battle tells them: a monster that has moved on since no longer tells of
  // itself who controlled it.
  if (step::BattleSideOf(attacker) == tp) return {attacker, target};
  return {target, attacker};
}

static bool savecon(const Call& call) {
  auto [own, other] = battlers(call.tp);
  return own && other && step::BattleSideOf(own) == call.tp &&
         step::BattleSideOf(other) == call.Opponent() && own != call.Handler() &&
         own.IsSetCard(SET_DINOWRESTLER) && own.IsRelateToBattle() &&
         other.GetAttack() >= own.GetAttack();
}

static bool savecost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost();
  Duel::SendtoGrave(c, REASON_COST);
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  return true;
}

static void end_battle_phase(const Call&) {
  Duel::SkipPhase(Duel::GetTurnPlayer(), PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP,
                  {.reset_count = 1});
}

static void saveop(const Call& call) {
  auto [own, other] = battlers(call.tp);
  if (own && own.IsRelateToBattle() && !own.IsImmuneToEffect(call.e)) {
    Effect spared = SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
                        .SetValue(1)
                        .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
    own.RegisterEffect(spared);
  }
  DuelWatcher(call.Handler(), EVENT_DAMAGE_STEP_END)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(end_battle_phase)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterFor(Duel::GetTurnPlayer());
}

static bool spcon(const Call& call) {
  Player tp = call.tp;
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::GetFieldGroupCount(tp, LOCATION_MZONE) <
             Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_MZONE) &&
         call.Handler().HasFlagEffect(id);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCondition(savecon)
      .SetCost(savecost)
      .SetOperation(saveop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE | PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DINOWRESTLER}};
}

}  // namespace c11755663
