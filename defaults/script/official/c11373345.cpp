// If you control a Level 7 or higher monster: destroy all Level 5 or lower monsters your opponent
// controls. You cannot declare an attack the turn you activate this card.
#include "card_script.h"

namespace c11373345 {

constexpr Passcode id = 11373345;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsLevelAbove(7); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(cfilter));
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetActivityCount(call.tp, ACTIVITY_ATTACK) == 0;
  step::LockPlayer(call, EFFECT_CANNOT_ATTACK_ANNOUNCE, STRING_NONE, EFFECT_FLAG_OATH);
  return true;
}

static bool desfilter(Card c) { return c.IsFaceup() && c.IsLevelBelow(5); }

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCondition(condition)
      .SetCost(cost)
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, desfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11373345
