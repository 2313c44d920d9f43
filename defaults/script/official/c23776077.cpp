// 2 to 5 Level 6 FIRE monsters. Once per turn: detach 1 material and target 1 monster on the
// opponent's field or in their Graveyard; banish it. With 3 or more materials this card gains 200
// ATK and DEF for each. With 4 or more the opponent cannot target it. With 5 it cannot be destroyed
// by effects.
#include "families/xyz_materials.h"

namespace c23776077 {

constexpr Passcode id = 23776077;

static bool rmfilter(Card c) {
  return c.IsMonster() && aux::SpElimFilter(c, {.field_anyway = true});
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(
      c, {.filter = material::OfAttribute(ATTRIBUTE_FIRE), .level = 6, .count = 2, .max = 5});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::BanishTarget(Theirs(LOCATION_MZONE | LOCATION_GRAVE, rmfilter)))
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(xyz_materials::HoldsAtLeast(3))
      .SetValue(xyz_materials::PerMaterial(200))
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(xyz_materials::HoldsAtLeast(4))
      .SetValue(aux::tgoval)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().GetOverlayCount() == 5; })
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23776077
