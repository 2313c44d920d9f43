// When Normal Summoned: Special Summon a Level 3 Fiend from the hand or Deck. Its effects are
// negated, and it cannot be used as Synchro material.
#include "card_script.h"

namespace c10802915 {

constexpr Passcode id = 10802915;

static bool filter(Card c) { return c.IsLevel(3) && c.IsRace(RACE_FIEND); }

static void arrival(Card c, Card monster) {
  step::ForceNegateOnArrival(c, monster);
  Effect ban = SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
                   .SetProperty(EFFECT_FLAG_UNCOPYABLE)
                   .SetValue(1)
                   .SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(ban, /*forced=*/true);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonWith(Yours(LOCATION_HAND | LOCATION_DECK, filter), arrival))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10802915
