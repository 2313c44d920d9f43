// If this card is Normal Summoned: you can target 1 Level 3 monster in your Graveyard; Special
// Summon it, with its effects negated. Once per turn.
#include "card_script.h"
#include "families/summon_revivers.h"

namespace c28637168 {

constexpr Passcode id = 28637168;

static bool spfilter(Card c) { return c.IsLevel(3); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(summon_revivers::ReviveNegated(spfilter, {.forced = true}))
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28637168
