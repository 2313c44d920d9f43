// Each time another Steelswarm monster is Tribute Summoned, by either player: this turn you can
// Normal Summon or Set 1 monster in addition to your Normal Summon or Set, while this card is
// face-up on the field.
#include "families/lswarm.h"

namespace c26722601 {

constexpr Passcode id = 26722601;

static void operation(const Call& call) {
  Card c = call.Handler();
  Card summoned = call.eg.GetFirst();
  if (summoned == c || !lswarm::IsSteelswarm(summoned) || !summoned.IsTributeSummoned()) return;
  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterWithClones({EFFECT_EXTRA_SET_COUNT});
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS).SetOperation(operation).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STEELSWARM}};
}

}  // namespace c26722601
