// FLIP: Target 2 monsters on the field, or 1 if only 1 can be targeted; destroy them.
#include "card_script.h"

namespace c504700109 {

constexpr Passcode id = 504700109;

static bool destg(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_MZONE);
  if (call.IsProbe()) return true;
  int count = Duel::GetTargetCount(Both(LOCATION_MZONE));
  if (count > 0) {
    step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_MZONE),
                           std::min(count, 2), 2);
  }
  return true;
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700109
