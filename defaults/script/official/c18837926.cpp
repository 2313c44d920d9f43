// If this card is Normal Summoned: you can target 1 Level 4 or lower monster in your Graveyard;
// Special Summon it in Defense Position, with its effects negated.
#include "card_script.h"
#include "families/summon_revivers.h"

namespace c18837926 {

constexpr Passcode id = 18837926;

static bool spfilter(Card c) { return c.IsLevelBelow(4); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(summon_revivers::ReviveNegated(spfilter, {.position = POS_FACEUP_DEFENSE}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18837926
