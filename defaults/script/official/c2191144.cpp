// 3 Level 4 monsters. Once per turn: detach 1 material; this card gains 300 ATK for each Xyz
// material on the field.
#include "card_script.h"

namespace c2191144 {

constexpr Passcode id = 2191144;

// The probe comes before the cost, which takes one of them.
static bool target(const Call& call) {
  return !call.IsProbe() || Duel::GetOverlayCount(call.tp, Side::Both) > 1;
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  int materials = Duel::GetOverlayCount(call.tp, Side::Both);
  if (!c || materials == 0) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 300 * materials, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 3});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2191144
