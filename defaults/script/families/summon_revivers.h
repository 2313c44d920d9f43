// Shared by the monsters that, when summoned, Special Summon a monster from your Graveyard with its
// effects negated.
#pragma once

#include "card_script.h"

namespace summon_revivers {

struct Revival {
  Position position = POS_FACEUP;  // in which it is summoned
  Position tested = POS_FACEUP;    // in which the target must be able to be summoned
  bool forced = false;             // the negation reaches it whatever it is unaffected by
};

// Target 1 monster in your Graveyard; Special Summon it, with its effects negated while it stays.
inline Action ReviveNegated(Filter filter, Revival revival) {
  auto target = [=](const Call& call) {
    if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
    Query dead = Own(call.tp, LOCATION_GRAVE)
                     .Where(filter)
                     .Where(step::Summonable(call, {.position = revival.tested}));
    return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, dead);
  };
  auto operation = [=](const Call& call) {
    step::SummonTargetWith(call,
                           revival.forced ? step::ForceNegateOnArrival : step::NegateOnArrival,
                           {.position = revival.position});
  };
  return {CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_CARD_TARGET, target, operation};
}

}  // namespace summon_revivers
