// Once per turn, when an opponent's Special Summoned monster activates its effect in the Monster
// Zone: negate the activation.
#include "card_script.h"

namespace c26842483 {

constexpr Passcode id = 26842483;

static bool condition(const Call& call) {
  return call.ep != call.tp && Duel::GetChainInfo(call.ev).triggering.location == LOCATION_MZONE &&
         call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev) &&
         call.re.GetHandler().IsSpecialSummoned();
}

static bool target(const Call& call) {
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  return true;
}

static void operation(const Call& call) { Duel::NegateActivation(call.ev); }

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26842483
