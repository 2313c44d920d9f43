// 1 specific Edge Imp monster + 1 or more Fluffal monsters. Must be Fusion Summoned. It can attack
// once more each Battle Phase for each material used for its summon, beyond the first.
#include "card_script.h"

namespace c11039171 {

constexpr Passcode id = 11039171;
constexpr Passcode kNamedMaterial = 30068120;

static void attacks(const Call& call) {
  Card c = call.Handler();
  step::Give(c, c, EFFECT_EXTRA_ATTACK, c.GetMaterialCount() - 1,
             RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixRep(c, material::OfArchetype(SET_FLUFFAL), 1, 99, {kNamedMaterial},
                        {.substitutes = false});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(attacks).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_FLUFFAL},
          .material_setcode = {SET_FLUFFAL, SET_EDGE_IMP}};
}

}  // namespace c11039171
