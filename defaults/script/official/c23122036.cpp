// Target 1 monster you control: equip this card to it. Once per turn, while in Attack Position, it
// is not destroyed by battle. Its controller takes no damage from its battles.
#include "card_script.h"
#include "families/equip_protections.h"

namespace c23122036 {

constexpr Passcode id = 23122036;

static bool target(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool survives(Effect e, Effect, Reason r) {
  return (r & REASON_BATTLE) && e.GetHandler().GetEquipTarget().IsPosition(POS_FACEUP_ATTACK);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  if (!step::EquipSelfToTarget(call, equip_protections::OnSideOf(c))) return;
  WhileEquipped(c, EFFECT_INDESTRUCTABLE_COUNT).SetCountLimit(1).SetValue(survives).Register();
  WhileEquipped(c, EFFECT_AVOID_BATTLE_DAMAGE).SetValue(1).Register();
  step::LimitEquip(c);
}

static void initial_effect(Card c) {
  SelfEquipActivation(c).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23122036
