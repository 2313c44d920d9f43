// When your monster attacks a monster with higher ATK, while the Life Points of the players
// differ, at the start of damage calculation: your attacking monster gains ATK equal to the
// difference, during that damage calculation only. You can only activate 1 card with this name
// per turn.
#include "card_script.h"

namespace c25334372 {

constexpr Passcode id = 25334372;

static int difference() { return std::abs(Duel::GetLP(PLAYER_0) - Duel::GetLP(PLAYER_1)); }

static bool attacker(Card c, Player) { return c == Duel::GetAttacker(); }

// The attacked monster's ATK is read as it is while it is still in the battle, and as it left the
// field once it has moved on.
static bool weaker(Card c, Player) {
  Card attacked = Duel::GetAttackTarget();
  if (!attacked || c != Duel::GetAttacker()) return false;
  int against =
      attacked.IsRelateToBattle() ? attacked.GetAttack() : attacked.GetPreviousAttackOnField();
  return c.GetAttack() < against;
}

// Whose attack it is comes from the battle's records. The attacker's ATK is judged as it is while
// it stays where damage calculation found it, and as it was when damage calculation began once it
// has moved on.
static bool condition(const Call& call) {
  if (!Duel::GetAttackTarget() || step::BattleSideOf(Duel::GetAttacker()) != call.tp ||
      difference() == 0)
    return false;
  return step::CountEventCardsAsOffered(call) > 0;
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
  step::KeepEventCardsFor(activation, attacker, weaker);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25334372
