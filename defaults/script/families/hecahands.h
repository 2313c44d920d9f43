// What the Hecahands cards share: the rule by which their monsters' battles destroy nothing.
#pragma once

#include "card_script.h"

namespace hecahands {

inline bool Is(Card c) { return c.IsSetCard(SET_HECAHANDS); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

// While this card is in the Monster Zone, neither it nor the monster it battles can be destroyed
// by that battle.
inline Effect AddBattleRule(Card c) {
  return FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget([](Effect e, Card t) {
        Card c = e.GetHandler();
        return t == c || t == c.GetBattleTarget();
      })
      .SetValue(1)
      .Register();
}

}  // namespace hecahands
