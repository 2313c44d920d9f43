// When your monster attacks a monster with higher ATK, while the Life Points of the players
// differ, at the start of damage calculation: your attacking monster gains ATK equal to the
// difference, during that damage calculation only. You can only activate 1 card with this name
// per turn.
#include "card_script.h"

namespace c25334372 {

constexpr Passcode id = 25334372;

static int difference() { return std::abs(Duel::GetLP(PLAYER_0) - Duel::GetLP(PLAYER_1)); }

static bool weaker_attacker(Card c, Player) {
  Card attacker = Duel::GetAttacker(), attacked = Duel::GetAttackTarget();
  return c == attacker && attacked && attacker.GetAttack() < attacked.GetAttack();
}

// Whose attack it is comes from the battle's records. The two monsters' ATK is compared as it is
// while both are still in the battle; once either has moved on, as it was when damage calculation
// began.
static bool condition(const Call& call) {
  Card attacker = Duel::GetAttacker(), attacked = Duel::GetAttackTarget();
  if (!attacked || step::BattleSideOf(attacker) != call.tp || difference() == 0) return false;
  return attacker.IsRelateToBattle() && attacked.IsRelateToBattle()
             ? weaker_attacker(attacker, call.tp)
             : step::CountKeptEventCards(call) > 0;
}

static void activate(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (!attacker.IsFaceup() || !attacker.IsRelateToBattle()) return;
  step::Give(call.Handler(), attacker, EFFECT_UPDATE_ATTACK, difference(),
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL);
}

static void initial_effect(Card c) {
  Effect activation = Activation(c, EVENT_PRE_DAMAGE_CALCULATE)
                          .SetCategory(CATEGORY_ATKCHANGE)
                          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                          .SetCondition(condition)
                          .SetOperation(activate)
                          .Register();
  step::KeepEventCardsFor(activation, weaker_attacker);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25334372
