// What the GMX cards share: the excavation that they announce to one another, and the condition
// of the effects that answer a summon by a monster's effect.
#pragma once

#include "card_script.h"

namespace gmx {

// The passcode whose private event announces each excavation.
inline constexpr Passcode kExcavationListener = 1595137;
inline constexpr EventCode kExcavated = EVENT_CUSTOM + kExcavationListener;

inline bool Is(Card c) { return c.IsSetCard(SET_GMX); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsDinosaur(Card c) { return c.IsRace(RACE_DINOSAUR); }

// Excavates the top `count` cards of the player's Deck and announces them. Gives them back, the top
// card first.
inline Group Excavate(const Call& call, int count) {
  Group cards = Duel::GetDecktopGroup(call.tp, count);
  Duel::ConfirmDecktop(call.tp, count);
  Duel::RaiseEvent({.code = kExcavated,
                    .eg = cards,
                    .ep = call.tp,
                    .ev = cards.size(),
                    .re = call.e,
                    .r = REASON_EFFECT,
                    .rp = call.tp});
  return cards;
}

// "If this card is Special Summoned by the effect of a monster".
inline bool SummonedByMonsterEffect(const Call& call) {
  return call.re && call.re.IsMonsterEffect();
}

}  // namespace gmx
