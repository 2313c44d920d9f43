// 2 or more Level 6 monsters, or, once per turn by name, 1 Rank 5 or 7 Xyz Monster. Cannot be Xyz
// material in the turn of its Xyz Summon, and cannot attack directly. Gains 200 ATK for each Level
// and Rank of its materials. At the end of a Damage Step in which it battled: detach 1 material.
#include "families/xyz_materials.h"

namespace c13289758 {

constexpr Passcode id = 13289758;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsRank({5, 7}) && c.IsType(TYPE_XYZ, as);
}

static bool xyz_summoned_this_turn(Effect e) {
  return e.GetHandler().IsStatus(STATUS_SPSUMMON_TURN) && e.GetHandler().IsXyzSummoned();
}

static int atkval(Effect e) {
  Group monsters =
      e.GetHandler().GetOverlayGroup().Filter([](Card c) { return c.HasLevel() || c.HasRank(); });
  return 200 * (monsters.GetSum(&Card::GetLevel) + monsters.GetSum(&Card::GetRank));
}

static void detach(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.GetOverlayCount() > 0) c.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 6,
                        .count = 2,
                        .max = Xyz::InfiniteMats,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = xyz_materials::OncePerTurn(id, EFFECT_FLAG_OATH)});

  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(xyz_summoned_this_turn)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK).Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(detach)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c13289758
