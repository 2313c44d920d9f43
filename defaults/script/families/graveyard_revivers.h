// Shared by the monsters that Special Summon themselves from the Graveyard.
#pragma once

#include "card_script.h"

namespace graveyard_revivers {

struct Revival {
  // What the declaration names besides this card: the player and the place that the card's text
  // gives (player 0 and no place where it names none).
  bool declares_player = false;
  Location from = LOCATION_NONE;
  // Asked again at resolution: a free zone, and the card's own condition.
  bool asks_room_again = false;
  std::function<bool(const Call&)> still = {};
};

// "Special Summon this card, but banish it when it leaves the field." Unless the summon happened,
// nothing is put on the card.
inline Action ReviveBanishedOnLeaving(const Revival& revival = {}) {
  auto target = [revival](const Call& call) {
    if (call.IsProbe()) return step::CanSummonSelf(call);
    OperationInfo info = TheCards(call.Handler(), revival.declares_player ? call.tp : PLAYER_0);
    info.param = revival.from;
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, info);
    return true;
  };
  auto operation = [revival](const Call& call) {
    if (revival.asks_room_again && !step::HasRoom(call.tp)) return;
    if (revival.still && !revival.still(call)) return;
    if (step::SummonSelf(call)) step::BanishOnLeaving(call.Handler(), call.Handler());
  };
  return {CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_NONE, target, operation};
}

}  // namespace graveyard_revivers
