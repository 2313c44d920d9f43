// Monsters that pay for an effect from the hand with themselves.
#pragma once

#include "card_script.h"

namespace hand_ignitions {

// Adds the first card of the player's Deck that matches to the hand, with no choice, and shows it:
// the cards that match are all alike. The probe asks for one; the declaration names no player.
inline Action SearchFirst(Filter wanted) {
  auto query = [wanted](const Call& call) {
    return Own(call.tp, LOCATION_DECK).Where(wanted).Where(&Card::IsAbleToHand);
  };
  auto target = [query](const Call& call) {
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(query(call));
    return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  };
  return {CATEGORY_TOHAND | CATEGORY_SEARCH, EFFECT_FLAG_NONE, target, [query](const Call& call) {
            if (Card card = Duel::GetFirstMatchingCard(query(call))) step::AddToHand(call.tp, card);
          }};
}

}  // namespace hand_ignitions
