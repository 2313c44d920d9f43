// The listed FIRE Elemental HERO + the listed EARTH Elemental HERO
// Must be Fusion Summoned. This card can attack all monsters your opponent controls once each.
#include "families/hero.h"

namespace c10526791 {

constexpr Passcode id = 10526791;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {86188410, 59793705});
  c.AddMustBeFusionSummoned();
  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO}};
}

}  // namespace c10526791
