// If this card is Normal, Special or Flip Summoned: you gain 1000 LP. If this card is destroyed
// and sent to the Graveyard: you take 2000 damage.
#include "card_script.h"

namespace c13944422 {

constexpr Passcode id = 13944422;

static bool damcon(const Call& call) { return call.Handler().IsReason(REASON_DESTROY); }

static bool damtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.tp, 2000);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Recover(1000))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13944422
