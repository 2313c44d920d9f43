// Spirit monsters, which return to the hand in the End Phase.
#pragma once

#include "script_api.h"

namespace Spirit {

struct ReturnEffects {
  Effect mandatory;
  Effect optional;  // takes the other's place under EFFECT_SPIRIT_MAYNOT_RETURN
};

// The monster returns to the hand in the End Phase of a turn in which such an event befell it.
ReturnEffects AddProcedure(Card c, AnyOf<EventCode> events);
bool MandatoryReturnTarget(const Call& call);
bool OptionalReturnTarget(const Call& call);

}  // namespace Spirit
