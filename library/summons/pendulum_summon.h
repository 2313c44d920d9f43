// Pendulum Summons: once per turn, any number of monsters whose Levels lie between two scales.
#pragma once

#include "script_api.h"

namespace Pendulum {

constexpr StringId kActivation = StringId(1160);  // describes the activation as a Pendulum Scale

void AddProcedure(Card c, bool with_activation = true);

// For a card set up without the standard activation: an activation of its own from the hand, whose
// cost marks the card with the flag `flag` until `reset`. Effects that ask for the flag can then be
// used only after the card was activated so; one placed by another card's effect has none.
Effect AddRecordedActivation(Card c, Passcode flag, ResetFlags reset);

// One more Pendulum Summon this turn. A player gains that of one `id` only once in a turn.
struct AdditionalSummon {
  Filter filter = {};
  Location places = LOCATION_HAND | LOCATION_EXTRA;
  StringId hint = STRING_NONE;    // shown on the player
  StringId option = STRING_NONE;  // names it, where the player has a choice of Pendulum Summons
  Passcode id = 0;
};
void GrantAdditionalPendulumSummon(Card c, Player player, const AdditionalSummon& summon);

}  // namespace Pendulum
