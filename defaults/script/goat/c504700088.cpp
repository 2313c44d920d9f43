// Each time a monster is Normal or Flip Summoned: you gain 500 Life Points.
#include "card_script.h"

namespace c504700088 {

constexpr Passcode id = 504700088;

static bool rectg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_RECOVER, call.tp, 500);
}

static void recop(const Call&) { step::RecoverTargetPlayer(); }

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(rectg)
      .SetOperation(recop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700088
