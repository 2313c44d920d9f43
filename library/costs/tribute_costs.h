// Tributes paid as a cost, by Duel::CheckReleaseGroupCost and SelectReleaseGroupCost. One of them
// may be an opposing monster that has an EFFECT_EXTRA_RELEASE_NONSUM, whose count is then used.
#pragma once

#include "script_api.h"

namespace aux {

// A whole cost: the probe, or the selection and the Tribute.
bool PayWithTributes(const Call& call, const TributeOptions& options);

// For the `check` of the options.
GroupCheck ReleaseCheckMMZ(Player player);     // the Tributes leave a Main Monster Zone free
GroupCheck ReleaseCheckTarget(Group targets);  // the Tributes leave at least one of them

// The monsters that the player can Tribute without the leave of an EFFECT_EXTRA_RELEASE_NONSUM.
Filter ReleaseCostFilter(Player player);

}  // namespace aux
