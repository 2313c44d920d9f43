// 1 Normal Summoned monster. Can only be Link Summoned in Main Phase 2.
#include "card_script.h"

namespace c1482001 {

// Applies one phase test, splimit, both to the Link procedure and to the card's own summoning
// condition.
constexpr Passcode id = 1482001;

// Masking ignores extra bits in the type; summons other than Link Summons pass in any phase.
static bool splimit(Effect, Effect, Player, SummonType type) {
  return (type & SUMMON_TYPE_LINK) != SUMMON_TYPE_LINK || Duel::IsPhase(PHASE_MAIN2);
}

static bool matfilter(Card c) { return c.IsSummonType(SUMMON_TYPE_NORMAL); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = matfilter, .min = 1, .max = 1, .condition = splimit});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(splimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1482001
