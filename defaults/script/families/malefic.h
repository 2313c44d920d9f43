// What the Malefic cards share: monsters summoned from the hand by banishing a card from the Extra
// Deck, that summon no other way and fall without their Field Spell.
#pragma once

#include "card_script.h"

namespace malefic {

constexpr Passcode kWorld = 27564031;  // the Malefic Field Spell

inline bool Is(Card c) { return c.IsSetCard(SET_MALEFIC); }

// It cannot be Special Summoned except by its procedure.
inline void AddSummonCondition(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();
}

// It is destroyed while the condition holds.
inline void AddSelfDestruction(Card c, Callback falls) {
  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(falls).Register();
}

}  // namespace malefic
