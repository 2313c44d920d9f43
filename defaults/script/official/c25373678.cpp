// 1 Tuner + 1 or more Winged Beast non-Tuners. When destroyed by battle and sent to the Graveyard:
// you can Special Summon 1 Level 4 or lower Winged Beast from the Deck.
#include "card_script.h"

namespace c25373678 {

constexpr Passcode id = 25373678;

static bool spfilter(Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_WINGEDBEAST); }

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfRace(RACE_WINGEDBEAST))});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter), {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25373678
