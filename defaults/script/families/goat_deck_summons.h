// What the GOAT variants whose monsters Special Summon from the Deck when they trigger share.
#pragma once

#include "families/goat.h"

namespace goat_deck_summons {

// The target of the summon: the probe asks for a free Monster Zone or nothing, and one monster of
// the places is declared.
inline Callback SummonTarget(bool needs_room, Location places) {
  return [needs_room, places](const Call& call) {
    if (call.IsProbe()) return !needs_room || step::HasRoom(call.tp);
    return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, places));
  };
}

// The whole operation: with a free Monster Zone, summons one monster of the player's places that
// passes the filter, or reveals them.
inline Callback SummonFrom(Location places, Filter wanted, Position position = POS_FACEUP,
                           bool first = false) {
  return [places, wanted, position, first](const Call& call) {
    if (!step::HasRoom(call.tp)) return;
    goat::SummonOrReveal(call, Own(call.tp, places).Where(wanted), {.position = position}, first);
  };
}

}  // namespace goat_deck_summons
