// If this card is Normal, Flip or Special Summoned: you can target 1 Level 4 Gravekeepers monster
// in your Graveyard; Special Summon it in face-up Attack Position or face-down Defense Position.
// Once per turn by name. Unaffected by the seal on the Graveyard.
#include "families/gravekeepers.h"

namespace c21663205 {

constexpr Passcode id = 21663205;
constexpr SummonOptions kEitherWay = {.position = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE};

static bool revived(Card c) { return gravekeepers::Is(c) && c.IsLevel(4); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revived), kEitherWay))
      .AddCategory(CATEGORY_SET)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});

  gravekeepers::AddSealImmunity(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GRAVEKEEPERS}};
}

}  // namespace c21663205
