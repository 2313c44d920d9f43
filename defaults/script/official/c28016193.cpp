// 2 Metalfoes monsters
// If a Metalfoes monster you control attacks a Defense Position monster, inflict double piercing
// battle damage to your opponent. If this card on the field is sent to the Graveyard: you can
// target 1 card on the field; destroy it.
#include "families/metalfoes.h"

namespace c28016193 {

constexpr Passcode id = 28016193;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_METALFOES), 2);

  MonstersEffect(c, LOCATION_MZONE, EFFECT_PIERCE, Side::You, metalfoes::IsMonster)
      .SetValue(DOUBLE_DAMAGE)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_METALFOES},
          .material_setcode = {SET_METALFOES}};
}

}  // namespace c28016193
