// 2 Level 4 monsters. While this card has a WATER material, your WATER monsters gain 500 ATK.
// Quick, once per turn: detach 1 material; this turn the opponent cannot activate effects in the
// Graveyard.
#include "card_script.h"

namespace c21044178 {

constexpr Passcode id = 21044178;

static bool is_water(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }
static bool atkcon(Effect e) { return e.GetHandler().GetOverlayGroup().IsExists(is_water); }

static bool in_grave(Effect, Effect activated) {
  return activated.GetActivateLocation() == LOCATION_GRAVE;
}

static void lockop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(in_grave)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(atkcon)
      .SetTarget(aux::TargetBoolFunction(is_water))
      .SetValue(500)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_DRAW_PHASE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(lockop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21044178
