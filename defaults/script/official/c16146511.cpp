// Gemini. Once summoned a second time: once per turn by name, if Normal or Special Summoned, you
// can target 1 Gemini monster or FIRE Warrior of another name in your Graveyard; Special Summon it.
#include "card_script.h"

namespace c16146511 {

constexpr Passcode id = 16146511;

static bool filter(Card c) {
  return (c.IsType(TYPE_GEMINI) || (c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_WARRIOR))) &&
         !c.IsCode(id);
}

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(Gemini::EffectStatusCondition)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, filter)))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c16146511
