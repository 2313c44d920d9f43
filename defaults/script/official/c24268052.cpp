// During your opponent's turn, when you would take battle damage: you take no battle damage from
// that battle, and draw 1 card.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c24268052 {

constexpr Passcode id = 24268052;

static bool unshielded(Player player) {
  return !Duel::IsPlayerAffectedByEffect(player, EFFECT_AVOID_BATTLE_DAMAGE);
}

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && attack_answers::AboutToBeHit(call) &&
         unshielded(call.tp);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void activate(const Call& call) {
  if (!unshielded(call.tp)) return;
  attack_answers::ShieldFromBattleDamage(call);
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24268052
