// What the Constellar cards share.
#pragma once

#include "card_script.h"

namespace constellar {

inline bool IsConstellar(Card c) { return c.IsSetCard(SET_CONSTELLAR); }
inline bool IsConstellarMonster(Card c) { return c.IsMonster() && IsConstellar(c); }

// The Constellar monsters of the player's hand or Deck that pass `filter`: a summon trigger asks
// for one other than itself, and may then pick any.
inline QueryOf OthersWhenAsking(Location places, Filter filter) {
  return [places, filter](const Call& call) {
    Query cards = Own(call.tp, places).Where([filter](Card c) {
      return IsConstellarMonster(c) && (!filter || filter(c));
    });
    return call.IsProbe() ? cards.Except(call.Handler()) : cards;
  };
}

}  // namespace constellar
