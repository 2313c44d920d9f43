// What the F.A. Field Spells share: the Level boost of the family's monsters on both fields, and
// the search of another F.A. card when the Field Spell is destroyed face-up by an effect.
#pragma once

#include "card_script.h"

namespace fa {

inline bool IsFA(Card c) { return c.IsSetCard(SET_FA); }

// +2 Levels to F.A. monsters on both fields while `when` holds.
inline void AddLevelBoost(Card c, Callback when) {
  FieldEffect(c, LOCATION_FZONE, EFFECT_UPDATE_LEVEL)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction(IsFA))
      .SetCondition(when)
      .SetValue(2)
      .Register();
}

inline bool DestroyedFaceupByEffect(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEUP);
}

// Once per turn by name (under `count`): add another F.A. card from the Deck to the hand.
inline Effect AddSearchWhenDestroyed(Card c, Passcode self, CountCode count) {
  return OptionalTrigger(c, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, count)
      .SetCondition(DestroyedFaceupByEffect)
      .Does(action::Search(
          Yours(LOCATION_DECK, [self](Card f) { return IsFA(f) && !f.IsCode(self); }),
          action::Chosen::kForNoPlayer));
}

}  // namespace fa
