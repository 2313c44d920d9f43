// If this card is Normal or Flip Summoned: target 1 face-up Dragon on the field; destroy it.
#include "card_script.h"

namespace c28563545 {

constexpr Passcode id = 28563545;

static bool is_faceup_dragon(Card c) { return c.IsFaceup() && c.IsRace(RACE_DRAGON); }

static bool destg(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                           Both(LOCATION_MZONE).Where(is_faceup_dragon));
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && is_faceup_dragon(tc)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(destg)
      .SetOperation(desop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28563545
