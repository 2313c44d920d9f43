// Pendulum Zone: add 1 face-up DDD Pendulum monster from your Extra Deck to your hand, other than
// this card's name (once per turn by name). Can be Special Summoned from the hand by Tributing 1
// DDD monster. At the start of the Damage Step: you can make this card's ATK twice the battle
// target's original ATK until the end of damage calculation. It inflicts piercing battle damage.
// Once per turn it is not destroyed by battle, and until then you take no battle damage from its
// battles.
#include "families/dd.h"

namespace c21686473 {

constexpr Passcode id = 21686473;

static bool ddd_pendulum(Card c) {
  return c.IsFaceup() && dd::IsDDD(c) && c.IsType(TYPE_PENDULUM) && !c.IsCode(id) &&
         c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND,
                             Own(call.tp, LOCATION_EXTRA).Where(ddd_pendulum), PLAYER_0);
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::AddToHand(call.tp, Own(call.tp, LOCATION_EXTRA).Where(ddd_pendulum));
}

static bool doubles(Card c, Card target) {
  return target && target.IsFaceup() && target.IsRelateToBattle() &&
         c.GetAttack() != target.GetBaseAttack() * 2;
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsRelateToBattle() && doubles(c, c.GetBattleTarget());
}

static void atkop(const Call& call) {
  Card c = call.Handler();
  Card target = c.GetBattleTarget();
  if (!c.IsFaceup() || !c.IsRelateToBattle() || !target || !target.IsFaceup() ||
      !target.IsRelateToBattle()) {
    return;
  }
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, target.GetBaseAttack() * 2,
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL);
}

static bool spends_on_battle(Effect e, Effect, Reason reason) {
  if (!(reason & REASON_BATTLE)) return false;
  e.GetHandler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  return true;
}

static int shield(Effect e) { return e.GetHandler().HasFlagEffect(id) ? 0 : 1; }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  PaidProcedure(c, LOCATION_HAND, price::Tribute(dd::IsDDD)).Register();

  OptionalTrigger(c, EVENT_BATTLE_CONFIRM)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(spends_on_battle)
      .Register();

  SingleEffect(c, EFFECT_AVOID_BATTLE_DAMAGE).SetValue(shield).Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {}, .listed_series = {SET_DDD}};
}

}  // namespace c21686473
