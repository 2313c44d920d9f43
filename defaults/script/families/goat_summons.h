// What the GOAT variants that Special Summon from the hand and Deck, and may find nothing, share.
#pragma once

#include "families/goat.h"

namespace goat_summons {

constexpr Location kHandAndDeck = LOCATION_HAND | LOCATION_DECK;

// The target of an activation that summons 1 monster from the hand or Deck: the probe asks only
// for room, never for a monster to summon.
inline bool RoomAndDeclare(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kHandAndDeck));
}

// The activation with that target.
inline Effect SummonActivation(Card c, EventCode event = EVENT_FREE_CHAIN) {
  return Activation(c, event).SetCategory(CATEGORY_SPECIAL_SUMMON).SetTarget(RoomAndDeclare);
}

// Its operation: 1 monster that passes the filter, from the hand or Deck, or the two are shown.
inline Card SummonFromHandOrDeck(const Call& call, Filter monster,
                                 const SummonOptions& options = {}) {
  return goat::SummonWithRoomOrReveal(call, Own(call.tp, kHandAndDeck).Where(std::move(monster)),
                                      options);
}

}  // namespace goat_summons
