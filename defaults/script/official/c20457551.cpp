// Equip only to a Koa'ki Meiru monster. During damage calculation, a monster battling the equipped
// monster loses 100 ATK for each Level of the equipped monster. During the End Phase, if the
// equipped monster would be destroyed, you can send this card to the Graveyard instead.
#include "families/koaki_meiru.h"

namespace c20457551 {

constexpr Passcode id = 20457551;

static bool atkcon(Effect e) {
  Card equipped = e.GetHandler().GetEquipTarget();
  return Duel::IsPhase(PHASE_DAMAGE_CAL) && equipped && equipped.GetBattleTarget();
}

// The battle names its monsters until it is over, also one that has left it since, a new card
// that no longer battles the equipped monster.
static bool atktg(Effect e, Card c) {
  return c == e.GetHandler().GetEquipTarget().GetBattleTarget() && c.IsRelateToBattle();
}

static int atkval(Effect e, Card) { return -100 * e.GetHandler().GetEquipTarget().GetLevel(); }

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    Card equipped = c.GetEquipTarget();
    return Duel::IsPhase(PHASE_END) && equipped && !equipped.IsReason(REASON_REPLACE);
  }
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96))) return false;
  Duel::SendtoGrave(c, REASON_EFFECT);
  return true;
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, koaki_meiru::Is);
  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetValue(atkval)
      .Register();
  EquipEffect(c, EFFECT_DESTROY_REPLACE)
      .SetType(EFFECT_TYPE_EQUIP | EFFECT_TYPE_CONTINUOUS)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTarget(reptg)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KOAKI_MEIRU}};
}

}  // namespace c20457551
