// Once per turn: you can double this card's original ATK until the second Standby Phase to come.
// This card cannot attack the turn you use this effect, and you cannot use it after it attacked.
#include "families/photon.h"

namespace c2618045 {

constexpr Passcode id = 2618045;

static bool atkcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.GetAttackAnnouncedCount() == 0;
  c.RegisterEffect(SingleEffect(c, EFFECT_CANNOT_ATTACK)
                       .SetDescription(aux::SystemString(3206))
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                       .SetReset(RESETS_STANDARD_PHASE_END),
                   true);
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
      .SetValue(c.GetBaseAttack() * 2)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_PHASE | PHASE_STANDBY, 2)
      .RegisterOn(c);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2618045
