// 1 Tuner + 1 or more non-Tuners. Can leave the Extra Deck only by Synchro Summon. When Synchro
// Summoned: you can Special Summon 1 Level 4 or lower non-Tuner Blackwing monster from your hand,
// with its effects negated.
#include "families/blackwing.h"

namespace c17377751 {

constexpr Passcode id = 17377751;

static bool spfilter(Card c) {
  return blackwing::IsMember(c) && c.IsLevelBelow(4) && !c.IsType(TYPE_TUNER);
}

static bool spcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .WhileIn(LOCATION_EXTRA)
      .SetValue(aux::synlimit)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonWith(Yours(LOCATION_HAND, spfilter), step::ForceNegateOnArrival,
                               {.ignore_revive_limit = true}))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c17377751
