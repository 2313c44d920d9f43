// The Gaia the Fierce Knight cards: the champion that a knight and a Dragon make, and what serves
// it.
#pragma once

#include "card_script.h"

namespace gaia_the_fierce_knight {

// This card's name becomes CARD_GAIA_CHAMPION while it is in the Monster Zone.
inline void ChampionName(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(CARD_GAIA_CHAMPION)
      .Register();
}

// A face-up monster that is now named CARD_GAIA_CHAMPION.
inline bool IsChampion(Card c) { return c.IsFaceup() && c.IsCode(CARD_GAIA_CHAMPION); }

inline bool ControlsChampion(Player player) {
  return Duel::IsExistingMatchingCard(Own(player, LOCATION_MZONE).Where(IsChampion));
}

inline bool IsKnight(Card c) { return c.IsSetCard(SET_GAIA_THE_FIERCE_KNIGHT) && c.IsMonster(); }

// Adds 1 card from those places of yours that passes the filter to the hand, and shows it.
inline Action Search(Location places, Filter filter) {
  auto query = [places, filter](const Call& call) {
    return step::GraveGuarded(call, Own(call.tp, places).Where(filter).Where(&Card::IsAbleToHand));
  };
  return {
      CATEGORY_TOHAND | CATEGORY_SEARCH, EFFECT_FLAG_NONE,
      [query](const Call& call) { return step::FindOrDeclare(call, CATEGORY_TOHAND, query(call)); },
      [query](const Call& call) { step::AddToHand(call.tp, query(call)); }};
}

}  // namespace gaia_the_fierce_knight
