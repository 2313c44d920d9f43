// If the equipped monster attacks a face-down Defense Position monster, it gains 1500 ATK during
// damage calculation only.
#include "card_script.h"

namespace c242146 {

constexpr Passcode id = 242146;

static bool condition(Effect e) {
  Card defender = Duel::GetAttackTarget();
  return Duel::IsPhase(PHASE_DAMAGE_CAL) &&
         Duel::GetAttacker() == e.GetHandler().GetEquipTarget() && defender &&
         defender.GetBattlePosition() == POS_FACEDOWN_DEFENSE;
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetCondition(condition).SetValue(1500).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c242146
