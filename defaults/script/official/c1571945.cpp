// Flip: Target 1 Defense Position monster on the field; destroy it.
#include "card_script.h"

namespace c1571945 {

// Destroys one targeted Defense Position monster when this card is flipped; target picks it and
// operation checks it again on resolution.
constexpr Passcode id = 1571945;

static bool target(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                           Both(LOCATION_MZONE).Where(&Card::IsDefensePos));
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // A monster that has changed to Attack Position since it was targeted is spared, and an empty tc
  // ends the effect quietly.
  if (tc && tc.IsDefensePos()) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1571945
