// When a Heroic monster you control is targeted for an attack: target 1 other Level 4 or lower
// Heroic monster you control; its ATK becomes double its current ATK until the end of the Battle
// Phase, and damage calculation is performed between it and the attacking monster at once. Neither
// monster can be destroyed by that battle.
#include "families/heroic.h"

namespace c21924381 {

constexpr Passcode id = 21924381;

static bool condition(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return target && target.IsFaceup() && step::BattleSideOf(target) == call.tp && heroic::Is(target);
}

static Query stand_ins(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Except(Duel::GetAttackTarget()).Where([](Card c) {
    return c.IsFaceup() && heroic::Is(c) && c.IsLevelBelow(4);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, stand_ins(call));
  step::Target(call.tp, HINTMSG_FACEUP, stand_ins(call));
  // Only while it is still in the battle: one that has moved on since is another card, though the
  // battle still names it.
  if (Card attacker = Duel::GetAttacker(); attacker && attacker.IsRelateToBattle()) {
    attacker.CreateEffectRelation(call.e);
  }
  return true;
}

// Still tied to the link, still on the side it fought for (a monster taken meanwhile would battle
// one of its own controller's), and not immune.
static bool stays(Card c, Effect e, Player side) {
  return c.IsRelateToEffect(e) && c.IsControler(side) && !c.IsImmuneToEffect(e);
}

static void activate(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  Card attacker = Duel::GetAttacker();
  if (!tc || !tc.IsFaceup() || !stays(tc, call.e, call.tp) || !attacker || !attacker.CanAttack() ||
      !stays(attacker, call.e, call.Opponent())) {
    return;
  }
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, tc.GetAttack() * 2,
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
  Effect unbroken = SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
                        .SetValue(1)
                        .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
  tc.RegisterEffect(unbroken);
  attacker.RegisterEffect(unbroken.Clone());
  Duel::CalculateDamage(attacker, tc);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BE_BATTLE_TARGET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HEROIC}};
}

}  // namespace c21924381
