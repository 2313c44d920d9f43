// Target 1 face-up Inzektor monster you control; equip this card to that target. It gains 1000 DEF,
// and cannot be destroyed by your opponent's card effects.
#include "families/inzektor.h"

namespace c259314 {

constexpr Passcode id = 259314;

static bool target(const Call& call) {
  return step::TargetToEquipSelf(call,
                                 Own(call.tp, LOCATION_MZONE).Where(inzektor::IsFaceupMonster));
}

static bool admits(Effect, Card monster) { return inzektor::IsMonster(monster); }

static bool by_opponent(Effect e, Effect, Player rp) { return rp != e.GetHandler().GetControler(); }

static void activate(const Call& call) {
  if (!step::EquipSelfToTarget(call)) return;
  Card c = call.Handler();
  WhileEquipped(c, EFFECT_UPDATE_DEFENSE).SetValue(1000).Register();
  step::LimitEquip(c, admits);
  c.RegisterEffect(WhileEquipped(c, EFFECT_INDESTRUCTABLE_EFFECT).SetValue(by_opponent),
                   /*forced=*/true);
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_NONE)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INZEKTOR}};
}

}  // namespace c259314
