// 3 Level 11 monsters, or, once per turn by name, 1 Rank 10 Machine Xyz Monster. Once per turn:
// detach 1 material; this card gains 2000 ATK and DEF, and your other monsters cannot attack this
// turn. It can attack monsters once more for each of its materials.
#include "families/xyz_materials.h"

namespace c26096328 {

constexpr Passcode id = 26096328;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.GetRank() == 10 && c.IsType(TYPE_XYZ, as) && c.IsRace(RACE_MACHINE, as);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  if (step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 2000, RESET_EVENT | RESETS_STANDARD_DISABLE);
    step::Give(c, c, EFFECT_UPDATE_DEFENSE, 2000, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
  FieldEffect(c, EFFECT_CANNOT_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(c.GetFieldID())
      .SetTarget([](Effect e, Card monster) { return monster.GetFieldID() != e.GetLabel(); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 11,
                        .count = 3,
                        .max = 3,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = xyz_materials::OncePerTurn(id)});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK_MONSTER).SetValue(xyz_materials::PerMaterial(1)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26096328
