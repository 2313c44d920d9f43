// 1 EARTH Tuner + 1 or more EARTH non-Tuner monsters. When a Trap Card is activated (Quick
// Effect): you can banish 2 cards from your Graveyard; negate the activation, and if you do,
// destroy that card.
#include "families/naturia.h"

namespace c2956282 {

constexpr Passcode id = 2956282;

static bool condition(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && aux::CanNegateTrapCard(call);
}

static void operation(const Call& call) {
  if (!step::FaceupSelf(call)) return;
  step::NegateAndDestroy(call);
}

static void initial_effect(Card c) {
  naturia::AddEarthSynchro(c);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(condition)
      .SetCost(Cost::Banish(
          Yours(LOCATION_MZONE | LOCATION_GRAVE, [](Card t) { return aux::SpElimFilter(t); }), 2))
      .SetTarget(step::DeclareNegateAndDestroyAnyway)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2956282
