// What the Predaplant cards share: the test of membership, and the Predator Counter, which makes a
// monster Level 1 for as long as it holds one.
#pragma once

#include "card_script.h"

namespace predaplant {

inline bool Is(Card c) { return c.IsSetCard(SET_PREDAPLANT); }

inline bool CanTakeCounter(Card c) { return c.IsCanAddCounter(COUNTER_PREDATOR, 1); }

// Puts a Predator Counter on the monster. If it was placed, or `always` says that the placement is
// not asked about, a monster above Level 1 becomes Level 1 while it holds a Predator Counter.
inline void PlaceCounter(Card source, Card monster, bool always = false) {
  bool placed = monster.AddCounter(COUNTER_PREDATOR, 1);
  if ((!placed && !always) || !monster.IsLevelAbove(2)) return;
  SingleEffect(source, EFFECT_CHANGE_LEVEL)
      .SetCondition([](Effect e) { return e.GetHandler().GetCounter(COUNTER_PREDATOR) > 0; })
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(monster);
}

}  // namespace predaplant
