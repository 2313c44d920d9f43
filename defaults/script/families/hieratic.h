// What the Hieratic cards share: the Dragon that two of them bring out with its ATK and DEF made 0.
#pragma once

#include "card_script.h"

namespace hieratic {

inline bool Is(Card c) { return c.IsSetCard(SET_HIERATIC); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsDragon(Card c) { return c.IsMonster() && c.IsRace(RACE_DRAGON); }

// With room left, Special Summons 1 Dragon from those places of yours; its ATK and DEF become 0
// while it stays face-up on the field. `property` goes on both of those effects.
inline Card SummonDragonAtZero(const Call& call, Location places, EffectFlag property) {
  auto zeroed = [property](Card source, Card monster) {
    step::Give(source, monster, EFFECT_SET_ATTACK, 0, RESET_EVENT | RESETS_STANDARD, property);
    step::Give(source, monster, EFFECT_SET_DEFENSE, 0, RESET_EVENT | RESETS_STANDARD, property);
  };
  return step::SummonOneWith(call, Own(call.tp, places).Where(IsDragon), zeroed);
}

}  // namespace hieratic
