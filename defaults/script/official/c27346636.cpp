// 1 "78868776" + 2 "Gladiator" monsters. Must first be Special Summoned from the Extra Deck by
// shuffling those monsters you control into the Deck. When a Spell or Trap Card is activated: you
// can discard 1 card; negate the activation, and if you do, destroy that card.
#include "families/gladiator.h"

namespace c27346636 {

constexpr Passcode id = 27346636;
constexpr Passcode kNamedMaterial = 78868776;

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && aux::CanNegateCard(call);
}

static void negop(const Call& call) {
  if (!step::FaceupSelf(call)) return;
  step::NegateAndDestroy(call);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, {{kNamedMaterial, 1}, {material::OfArchetype(SET_GLADIATOR), 2}});
  gladiator::AddContactByReturn(c);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::Discard())
      .SetTarget(step::DeclareNegateAndDestroyAnyway)
      .SetOperation(negop)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_GLADIATOR},
          .material_setcode = {SET_GLADIATOR}};
}

}  // namespace c27346636
