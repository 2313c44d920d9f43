// 2 Normal Monsters. Must be Fusion Summoned. You can control only 1. Only a Normal Monster can
// destroy it by battle, and it is unaffected by other monsters' effects.
#include "families/restricted_fusions.h"

namespace c10817524 {

constexpr Passcode id = 10817524;

static bool is_other_monsters(Effect e, Effect applying) {
  return applying.IsMonsterEffect() && applying.GetOwner() != e.GetHandler();
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfType(TYPE_NORMAL), 2);
  restricted_fusions::SummonCondition(c, aux::fuslimit).Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetValue([](Effect, Card opposing) { return !opposing.IsType(TYPE_NORMAL); })
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(is_other_monsters)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10817524
