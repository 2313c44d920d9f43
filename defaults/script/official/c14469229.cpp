// Pendulum Effect: Crystal Beast and Ultimate Crystal monsters you control cannot be destroyed by
// card effects. Monster Effect: when a Crystal Beast monster you control battles an opponent's
// monster, before damage calculation (Quick Effect, from the hand or field): you can Tribute this
// card; that monster's ATK and DEF become double its original ATK and DEF during that damage
// calculation only, and it is destroyed at the end of the Damage Step.
#include "families/crystal.h"

namespace c14469229 {

constexpr Passcode id = 14469229;

static bool protected_monster(Effect, Card c) {
  return crystal::IsBeast(c) || crystal::IsUltimate(c);
}

static int indval(Effect, Effect, Reason r, Player) { return (r & REASON_EFFECT) ? 1 : 0; }

static Card own_battler(Player tp) {
  Card attacker = Duel::GetAttacker();
  // The sides as the battle tells them: a monster that has moved on since no longer tells of
  // itself who controlled it.
  return attacker && step::BattleSideOf(attacker) == tp ? attacker : Duel::GetAttackTarget();
}

static bool atktg(const Call& call) {
  Card mine = own_battler(call.tp);
  if (call.IsProbe()) {
    // Only while it is still in the battle: one that has moved on since is another card.
    return Duel::GetAttackTarget() && mine && mine.IsRelateToBattle() && crystal::IsBeast(mine) &&
           mine.IsMonster();
  }
  call.e.SetLabelObject(mine);
  return true;
}

static void desop(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToBattle() && c.IsFaceup()) Duel::Destroy(c, REASON_EFFECT);
}

static void atkop(const Call& call) {
  Card tc = call.e.GetLabelObject<Card>();
  if (!tc || !tc.IsRelateToBattle() || !tc.IsFaceup()) return;
  ResetFlags during_calculation = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL;
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, tc.GetBaseAttack() * 2,
             during_calculation);
  step::Give(call.Handler(), tc, EFFECT_SET_DEFENSE_FINAL, tc.GetBaseDefense() * 2,
             during_calculation);
  Watcher(call.Handler(), EVENT_DAMAGE_STEP_END)
      .SetOperation(desop)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  FieldEffect(c, LOCATION_PZONE, EFFECT_INDESTRUCTABLE_COUNT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(protected_monster)
      .SetValue(indval)
      .Register();

  Quick(c, LOCATION_MZONE | LOCATION_HAND, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfTribute)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CRYSTAL_BEAST, SET_ULTIMATE_CRYSTAL}};
}

}  // namespace c14469229
