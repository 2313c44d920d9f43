// What the Tellarknight cards share: the archetype test, and the one trigger that each of their
// monsters has for its Normal, Flip and Special Summon alike.
#pragma once

#include "card_script.h"

namespace tellarknight {

// Stellarknight cards are Tellarknight cards too.
inline bool Is(Card c) { return c.IsSetCard(SET_TELLARKNIGHT); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

// "If this card is Normal or Special Summoned" (Flip Summons too): the trigger begins here, with
// its first description and a count that every copy of the card shares; the card fills it in and
// ends it with RegisterForEachSummon.
inline Effect SummonTrigger(Card c, Passcode id) {
  return OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id);
}

inline Effect RegisterForEachSummon(Effect trigger) {
  return trigger.RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

}  // namespace tellarknight
