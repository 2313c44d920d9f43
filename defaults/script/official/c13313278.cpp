// When you take battle damage: you can Special Summon this card from your hand, and if you do, gain
// Life Points equal to the damage you took.
#include "families/battlin_boxer.h"

namespace c13313278 {

constexpr Passcode id = 13313278;

static bool condition(const Call& call) { return call.ep == call.tp; }

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, call.ev));
  return true;
}

static void operation(const Call& call) {
  if (step::SummonSelf(call)) Duel::Recover(call.tp, call.ev, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RECOVER)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13313278
