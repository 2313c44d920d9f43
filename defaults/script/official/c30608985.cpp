// FLIP: you can target 1 Level 4 or lower Spellcaster in your Graveyard; Special Summon it.
#include "card_script.h"
#include "families/flip_monsters.h"

namespace c30608985 {

constexpr Passcode id = 30608985;

static bool filter(Card c) { return c.IsRace(RACE_SPELLCASTER) && c.IsLevelBelow(4); }

static void initial_effect(Card c) {
  flip_monsters::OptionalFlip(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30608985
