// The variants of a monster's effect that Special Summons itself, and the oaths that come with one.
// The plain form is action::SummonSelf, whose options give a position, the opponent's field or
// ignored conditions.
#pragma once

#include "script_api.h"

// The summon type with which a card marks a summon by its own effect: `{.type = kOwnEffectSummon}`.
inline constexpr SummonType kOwnEffectSummon = SUMMON_TYPE_SPECIAL + 1;

namespace aux {

bool SummonedByOwnEffect(Effect e);  // a condition: its card has that mark

}  // namespace aux

namespace step {

// A probe: this card and one of `others` can be Special Summoned at the same time.
bool CanSummonSelfAndOne(const Call& call, const Query& others);

}  // namespace step

namespace action {

// The cost makes room, so the probe asks for no free zone.
Action SummonSelfIntoFreedZone(const SummonOptions& options = {});
// "...but banish it when it leaves the field".
Action SummonSelfBanishedOnLeaving(const SummonOptions& options = {});

}  // namespace action

namespace Cost {

// "You cannot Special Summon the turn you activate this effect, except...". It cannot be paid after
// such a summon, and paying takes the oath. Making the cost starts the count of those summons under
// `id`, so make it in initial_effect. A card has one such count, which its effects may share.
Callback SummonOnly(Passcode id, Filter allowed, StringId description = STRING_NONE);
// The same for summons from the Extra Deck alone. See also aux::LizardCheckCost.
Callback SummonFromExtraOnly(Passcode id, Filter allowed, StringId description = STRING_NONE);

}  // namespace Cost
