// Codes under which the procedures keep their own rules and marks on cards. They lie above every
// passcode and clear of the bases for sums. Cards do not use them.
#pragma once

#include "constant.h"

constexpr EffectCode kFusionRecipe{0x40500001};
constexpr EffectCode kWholeRitualTribute{0x40500002};
constexpr EffectCode kUnionTarget{0x40500003};

constexpr Passcode kUnionMovedFlag = 0x40500004;
constexpr Passcode kSpiritReturnFlag = 0x40500005;

// What a rule printed on a card carries, so that nothing negates, copies or hides it.
constexpr EffectFlag kRuleFlags =
    EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_SET_AVAILABLE;
