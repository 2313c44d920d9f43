// Once per turn: this card's ATK becomes twice its original ATK, and it is destroyed in the End
// Phase.
#include "card_script.h"

namespace c23289281 {

constexpr Passcode id = 23289281;

static bool destg(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Effect doubling = SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
                        .SetValue(c.GetBaseAttack() * 2)
                        .SetReset(RESETS_STANDARD_DISABLE_PHASE_END);
  c.RegisterEffect(doubling, /*forced=*/true);

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23289281
