// You can only control 1 face-up card of this name. If this card is Normal or Special Summoned: you
// can target 1 face-up Xyz Monster among your banished cards; Special Summon it in Defense
// Position. You can target 1 Utopia monster you control; equip this card from your Monster Zone to
// it. It gains 2000 DEF.
#include "families/zw.h"

namespace c18865703 {

constexpr Passcode id = 18865703;

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Does(action::SummonTarget(
          Yours(LOCATION_REMOVED, [](Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ); }),
          {.position = POS_FACEUP_DEFENSE}))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  zw::AddSelfEquip(c, {.description = aux::Stringid(id, 0),
                       .range = LOCATION_MZONE,
                       .unique = true,
                       .bonus = EFFECT_UPDATE_DEFENSE,
                       .amount = 2000});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIA}};
}

}  // namespace c18865703
