// What the Reptilianne cards share: monsters whose ATK is 0, and the Reptilianne Token.
#pragma once

#include "card_script.h"

namespace reptilianne {

inline bool Is(Card c) { return c.IsSetCard(SET_REPTILIANNE); }

// A face-up monster whose ATK is now exactly 0.
inline bool IsFaceupZeroAttack(Card c) { return c.IsFaceup() && c.IsAttack(0); }

// The Token as the cards ask about it; `setcode` is what each card names.
inline MonsterData Token(Archetype setcode) {
  return {.code = TOKEN_REPTILIANNE,
          .setcode = setcode,
          .type = TYPES_TOKEN,
          .attack = 0,
          .defense = 0,
          .level = 1,
          .race = RACE_REPTILE,
          .attribute = ATTRIBUTE_EARTH};
}

}  // namespace reptilianne
