// Equip only to a Normal Summoned monster you control. It is unaffected by the activated effects of
// the opponent's Special Summoned monsters. If it battles a Special Summoned monster: that monster
// loses ATK and DEF equal to the equipped monster's base ATK, during that damage calculation.
#include "card_script.h"
#include "families/equip_triggers.h"

namespace c12760674 {

constexpr Passcode id = 12760674;

static bool immune(Effect e, Effect te) {
  return te.GetOwnerPlayer() != e.GetHandlerPlayer() && te.IsMonsterEffect() && te.IsActivated() &&
         te.GetHandler().IsSpecialSummoned();
}

static bool atkcon(const Call& call) {
  Card bc = equip_triggers::BattleTargetOfEquipped(call);
  return bc && bc.IsFaceup() && bc.IsSpecialSummoned();
}

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card bc = equip_triggers::BattleTargetOfEquipped(call);
  if (!c || !bc || !bc.IsRelateToBattle()) return;
  int loss = c.GetEquipTarget().GetBaseAttack();
  step::Give(c, bc, EFFECT_UPDATE_ATTACK, -loss, equip_triggers::kUntilDamageIsCalculated);
  step::Give(c, bc, EFFECT_UPDATE_DEFENSE, -loss, equip_triggers::kUntilDamageIsCalculated);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.side = Side::You, .filter = &Card::IsNormalSummoned});
  EquipEffect(c, EFFECT_IMMUNE_EFFECT).SetValue(immune).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12760674
