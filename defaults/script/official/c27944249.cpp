// If this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// target 1 Level 3 or lower Gusto monster in your Graveyard; Special Summon it in Defense Position.
#include "card_script.h"
#include "families/gusto.h"

namespace c27944249 {

constexpr Passcode id = 27944249;

static bool spfilter(Card c) { return gusto::IsMember(c) && c.IsLevelBelow(3); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdgcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter), {.position = POS_FACEUP_DEFENSE}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GUSTO}}; }

}  // namespace c27944249
