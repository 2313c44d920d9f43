// 2 Level 2 monsters. If this card would be destroyed, you can detach 1 material instead. Your
// monsters gain 200 ATK and DEF for each of its materials.
#include "families/xyz_materials.h"

namespace c10002346 {

constexpr Passcode id = 10002346;

static void detach(const Call& call) {
  call.Handler().RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 2, .count = 2});

  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(xyz_materials::OfferMaterialsInstead)
      .SetOperation(detach)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(xyz_materials::PerMaterial(200))
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10002346
