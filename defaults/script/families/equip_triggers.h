// Shared by the Equip Spells that answer what their monster does.
#pragma once

#include "card_script.h"

namespace equip_triggers {

inline constexpr ResetFlags kUntilDamageIsCalculated =
    RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL;

// Empty without an equipped monster, or while that battles no monster.
inline Card BattleTargetOfEquipped(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec ? ec.GetBattleTarget() : Card();
}

inline bool EventConcernsEquipped(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && call.eg.IsContains(ec);
}

}  // namespace equip_triggers
