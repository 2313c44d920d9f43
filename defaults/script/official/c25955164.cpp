// Once while on the field, at damage calculation when this card is attacked in the opponent's turn:
// the attacker's ATK becomes 0 for that damage calculation.
#include "card_script.h"

namespace c25955164 {

constexpr Passcode id = 25955164;

// Back on the field after it left, this card is a new card and no longer attacked, though the
// battle still names it.
static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && step::BattlingDefender() == call.Handler();
}

// The battle names its attacker even once it has left; only one still in the battle is answered.
static bool target(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) {
    return attacker && attacker.IsRelateToBattle() && attacker.IsCanBeEffectTarget(call.e);
  }
  Duel::SetTargetCard(attacker);
  return true;
}

// Only while this card is still attacked: once it has left the field, even to come back, it
// battles nothing.
static void operation(const Call& call) {
  if (!call.Handler().IsRelateToBattle()) return;
  if (Card tc = step::RelatedTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, 0, RESET_PHASE | PHASE_DAMAGE_CAL);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_NO_TURN_RESET)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25955164
