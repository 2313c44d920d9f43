// What the Beetrooper cards share: Insects, their lock, and the banished Insects that pay for them.
#pragma once

#include "card_script.h"

namespace beetrooper {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BEETROOPER); }

inline bool IsInsect(Card c) { return c.IsMonster() && c.IsRace(RACE_INSECT); }

// While the card is in the Monster Zone, its controller cannot Special Summon monsters other than
// Insects.
inline Effect LockNonInsects(Card c) {
  return PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card monster) { return !monster.IsRace(RACE_INSECT); })
      .Register();
}

// A cost: banish that many Insect monsters of yours from those places, face-up, but never this
// card. On the field they count only while the player's monsters are banished from there instead.
inline Callback BanishInsects(int count, Location places = LOCATION_MZONE | LOCATION_GRAVE) {
  return Cost::Banish(
      [places](const Call& call) {
        return Own(call.tp, places)
            .Where([](Card c) { return IsInsect(c) && aux::SpElimFilter(c, {.faceup = true}); })
            .Except(call.Handler());
      },
      count);
}

}  // namespace beetrooper
