// What the GOAT variants share that act at one moment of a battle.
#pragma once

#include "families/goat.h"

namespace goat_battle_moments {

// Once while the card is face-up on the field, during the opponent's turn, at the start of damage
// calculation, if the card is attacked: it can target the attacker, whose ATK becomes 0 during that
// damage calculation only.
inline void AddAttackerStopper(Card c, Passcode id) {
  auto condition = [](const Call& call) {
    // Both still in the battle: a card that left and came back is a new card, though the battle's
    // records still name it.
    return Duel::GetTurnPlayer() != call.tp && step::BattlingDefender() == call.Handler() &&
           step::BattlingAttacker();
  };
  auto target = [](const Call& call) {
    Card attacker = step::BattlingAttacker();
    if (call.IsProbe()) return attacker && attacker.IsCanBeEffectTarget(call.e);
    Duel::SetTargetCard(attacker);
    return true;
  };
  auto operation = [](const Call& call) {
    // The card gone from the battle since, though the records may still name it, stops nothing.
    if (step::BattlingDefender() != call.Handler()) return;
    if (Card attacker = step::RelatedTarget(call)) {
      step::Give(call.Handler(), attacker, EFFECT_SET_ATTACK_FINAL, 0,
                 RESET_PHASE | PHASE_DAMAGE_CAL);
    }
  };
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

}  // namespace goat_battle_moments
