// Shared by the Synchro Monsters that answer their own summon.
#pragma once

#include "card_script.h"

namespace synchro_triggers {

inline bool WasSynchroSummoned(const Call& call) { return call.Handler().IsSynchroSummoned(); }

// "If this card is Synchro Summoned: you can..."
inline Effect IfSynchroSummoned(Card c) {
  return OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(WasSynchroSummoned);
}

// Makes the monster a Tuner, unless it is one.
inline void MakeTuner(Card source, Card monster, ResetFlags reset) {
  if (monster.IsType(TYPE_TUNER)) return;
  step::Give(source, monster, EFFECT_ADD_TYPE, TYPE_TUNER, reset, EFFECT_FLAG_CANNOT_DISABLE);
}

}  // namespace synchro_triggers
