// Cannot be Tributed. Once per turn, for a Ritual Summon, you can send 1 monster from your Extra
// Deck to the Graveyard as one of the Tributes.
#include "card_script.h"

namespace c20560620 {

constexpr Passcode id = 20560620;

// The Ritual procedure sets this flag when it uses the effect.
static bool condition(Effect e) { return !Duel::HasFlagEffect(e.GetHandlerPlayer(), id); }

static bool target(Effect e, Card c) {
  return Own(e.GetHandlerPlayer(), LOCATION_EXTRA).Matches(c);
}

static bool forced_replacement(Effect, const Group& chosen) {
  return chosen.FilterCount([](Card c) { return c.IsLocation(LOCATION_EXTRA); }) <= 1;
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UNRELEASABLE_SUM)
      .WhileIn(LOCATION_MZONE)
      .SetValue(1)
      .RegisterWithClones({EFFECT_UNRELEASABLE_NONSUM});

  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_RITUAL_MATERIAL)
      .SetTargetRange(LOCATION_EXTRA, LOCATION_NONE)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetValue(1)
      .SetOperation(forced_replacement)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20560620
