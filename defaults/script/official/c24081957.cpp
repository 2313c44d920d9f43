// Target 1 face-up monster on the field; place it face-up in its owner's Spell & Trap Zone as a
// Continuous Spell. You can only activate 1 24081957 per turn.
#include "families/azamina.h"

namespace c24081957 {

constexpr Passcode id = 24081957;

static Query movable(const Call& call) {
  return Both(LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && azamina::FreeZonesFor(call, c) > 0;
  });
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, movable(call));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  if (Duel::GetLocationCount(tc.GetOwner(), LOCATION_SZONE) == 0) {
    Duel::SendtoGrave(tc, REASON_RULE, PLAYER_NONE);
    return;
  }
  azamina::PlaceAsContinuousSpell(call.Handler(), call.tp, tc, tc.IsMonsterCard());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24081957
