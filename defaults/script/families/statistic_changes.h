// Spells and Traps that change monsters for a time.
#pragma once

#include "card_script.h"

namespace statistic_changes {

// An activation that is also allowed in the Damage Step, until damage has been calculated.
inline Effect CombatActivation(Card c) {
  return Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition);
}

inline bool TargetYourFaceupMonster(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

// Changes the monster until the end of the turn.
inline void Change(const Call& call, Card monster, EffectCode code, Callback value) {
  step::Give(call.Handler(), monster, code, value, RESETS_STANDARD_PHASE_END);
}

// Begins a rule, for RegisterFor(), that covers those places until the end of the turn.
inline Effect TurnRule(const Call& call, EffectCode code, Location own, Location opposing,
                       Filter covered) {
  return FieldEffect(call.Handler(), code)
      .SetTargetRange(own, opposing)
      .SetTarget(aux::TargetBoolFunction(covered))
      .SetReset(RESET_PHASE | PHASE_END);
}

}  // namespace statistic_changes
