// If this card is Normal or Special Summoned: you can add 1 S-Force card with another name from
// your Deck to your hand. You can use this effect of this card's name only once per turn. Your
// opponent's monsters in the same column as a face-up S-Force monster you control are banished when
// they leave the field.
#include "families/s_force.h"

namespace c21368442 {

constexpr Passcode id = 21368442;

static bool searched(Card c) { return s_force::Is(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched)))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  FieldEffect(c, LOCATION_MZONE, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget(SForce::ColumnTarget)
      .SetValue(LOCATION_REMOVED)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_S_FORCE}};
}

}  // namespace c21368442
