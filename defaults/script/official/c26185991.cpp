// When this card is sent from your Monster Zone or Spell & Trap Zone to the Graveyard: you can
// Special Summon 1 Insect monster from your hand.
#include "card_script.h"

namespace c26185991 {

constexpr Passcode id = 26185991;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.GetPreviousControler() == call.tp &&
         (c.GetPreviousLocation() == LOCATION_MZONE || c.GetPreviousLocation() == LOCATION_SZONE);
}

static bool insect(Card c) { return c.IsRace(RACE_INSECT); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .Does(action::Summon(Yours(LOCATION_HAND, insect)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26185991
