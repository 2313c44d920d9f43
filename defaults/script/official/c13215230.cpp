// When this card is changed from Attack Position to face-up Defense Position: target 1 monster your
// opponent controls; destroy it.
#include "card_script.h"

namespace c13215230 {

constexpr Passcode id = 13215230;

static bool descon(Effect e) {
  Card c = e.GetHandler();
  return (c.GetPreviousPosition() & POS_ATTACK) && c.IsFaceup() && c.IsDefensePos();
}

static bool destg(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                           Opposing(call.tp, LOCATION_MZONE));
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13215230
