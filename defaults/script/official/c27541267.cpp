// Until the end of this turn, face-up lswarm monsters you control are unaffected by other Spell and
// Trap effects.
#include "card_script.h"

namespace c27541267 {

// Resolving the card gives each matching monster its own immunity effect instead of keeping one
// field-wide effect. The activation check and the resolution share the same face-up filter.
constexpr Passcode id = 27541267;

static bool is_faceup_lswarm(Card c) { return c.IsFaceup() && c.IsSetCard(SET_LSWARM); }

static bool target(const Call& call) {
  return !call.IsProbe() ||
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_faceup_lswarm));
}

// The immunity is created from this card, so the owner comparison lets this card's own effects
// through while those of other Spells and Traps are blocked.
static bool immune(Effect e, Effect applying) {
  return applying.IsSpellTrapEffect() && applying.GetOwner() != e.GetOwner();
}

static void activate(const Call& call) {
  // The group is gathered once, at resolution, so a monster that arrives later gets no immunity.
  for (Card monster :
       Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(is_faceup_lswarm))) {
    SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
        .WhileIn(LOCATION_MZONE)
        .AddProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetDescription(aux::SystemString(3100))
        .SetValue(immune)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(monster);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LSWARM}};
}

}  // namespace c27541267
