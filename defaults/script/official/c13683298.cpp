// If this card is Special Summoned from the Graveyard: you can destroy all face-up monsters the
// opponent controls. You cannot conduct your Battle Phase the turn you activate this effect.
#include "card_script.h"

namespace c13683298 {

constexpr Passcode id = 13683298;

static bool descon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_GRAVE); }

static bool descost(const Call& call) {
  if (call.IsProbe()) return Duel::GetActivityCount(call.tp, ACTIVITY_BATTLE_PHASE) == 0;
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 0));
  return true;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(descon)
      .SetCost(descost)
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, &Card::IsFaceup)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13683298
