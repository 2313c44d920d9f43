// Tributes paid as a cost, by Duel::CheckReleaseGroupCost and SelectReleaseGroupCost. One of them
// may be an opposing monster that has an EFFECT_EXTRA_RELEASE_NONSUM, whose count is then used.
#pragma once

#include "script_api.h"

namespace aux {

// A whole cost: the probe, or the selection and the Tribute.
bool PayWithTributes(const Call& call, const TributeOptions& options);

// Which forms ask for and take a Tribute: those of a cost, or the plain ones.
enum class TributeForms { kCost, kPlain };
// The same for the Tribute of 1 monster that passes `also` and pays for a summon to your field.
// While no Main Monster Zone of yours is free, only a monster of your own in a Main Monster Zone
// qualifies, as its leaving frees one.
bool TributeFreeingAZone(const Call& call, Filter also = {},
                         TributeForms forms = TributeForms::kCost);

// For the `check` of the options.
GroupCheck ReleaseCheckMMZ(Player player);     // the Tributes leave a Main Monster Zone free
GroupCheck ReleaseCheckTarget(Group targets);  // the Tributes leave at least one of them

// The monsters that the player can Tribute without the leave of an EFFECT_EXTRA_RELEASE_NONSUM.
Filter ReleaseCostFilter(Player player);

}  // namespace aux
