// What the Libromancer cards share: the Ritual Monster that they reveal from the hand as their key,
// and the monsters that summon themselves by showing one.
#pragma once

#include "card_script.h"

namespace libromancer {

inline bool Is(Card c) { return c.IsSetCard(SET_LIBROMANCER); }
inline bool IsRitual(Card c) { return Is(c) && c.IsRitualMonster(); }

// You can reveal 1 Ritual Monster in your hand, other than this card; Special Summon this card from
// your hand. Once per turn by name.
inline Effect AddRevealSummon(Card c, Passcode id) {
  auto rituals = [](const Call& call) {
    return Own(call.tp, LOCATION_HAND).Where(&Card::IsRitualMonster).Except(call.Handler());
  };
  return Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Reveal(rituals, {.shuffle = true}))
      .Does(action::SummonSelf())
      .Register();
}

}  // namespace libromancer
