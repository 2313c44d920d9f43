// What the Speedroid cards share. A Speedroid test takes neither plain Roid nor Vehicroid cards.
#pragma once

#include "card_script.h"

namespace speedroid {

inline bool Is(Card c) { return c.IsSetCard(SET_SPEEDROID); }

// For the rest of this turn the player cannot Special Summon monsters other than WIND monsters,
// shown with the card's description.
inline Effect LockToWind(const Call& call, StringId description,
                         EffectFlag property = EFFECT_FLAG_NONE) {
  return step::LockSpecialSummons(
      call, [](Card c) { return !c.IsAttribute(ATTRIBUTE_WIND); }, description, property);
}

// A monster that can be summoned from the Extra Deck into a zone of the player's.
inline bool HasExtraRoom(Player player, Card monster) {
  return Duel::GetLocationCountFromEx(player, {}, monster) > 0;
}

// A Speedroid monster that can be banished as a cost from the Graveyard (or, while its controller
// is so affected, face-up from the Monster Zone), among the player's.
inline Query BanishCandidates(Player player) {
  return Own(player, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return Is(c) && c.IsMonster() && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true});
  });
}

}  // namespace speedroid
