// 3 Level 4 WATER monsters, or 1 Rank 3 WATER monster without materials. Gains 200 ATK for each
// material. If it would be destroyed, you can send all its materials to the Graveyard instead. When
// it destroys an opponent's monster by battle: target 1 Spell or Trap of theirs; destroy it.
#include "families/xyz_materials.h"

namespace c25853045 {

constexpr Passcode id = 25853045;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.GetRank() == 3 && c.IsAttribute(ATTRIBUTE_WATER, as) &&
         c.GetOverlayCount() == 0;
}

static bool reptg(const Call& call) {
  if (!xyz_materials::OfferMaterialsInstead(call)) return false;
  if (!call.IsProbe()) Duel::SendtoGrave(call.Handler().GetOverlayGroup(), REASON_EFFECT);
  return true;
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_WATER),
                        .level = 4,
                        .count = 3,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0)});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(xyz_materials::PerMaterial(200))
      .Register();

  Watcher(c, EFFECT_DESTROY_REPLACE).WhileIn(LOCATION_MZONE).SetTarget(reptg).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(aux::bdocon)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25853045
