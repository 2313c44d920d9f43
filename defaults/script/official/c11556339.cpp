// Activate only while you control a face-up Ritual Beast monster: destroy monsters on the field, up
// to the number of face-up Ritual Beast monsters you control.
#include "families/ritual_beast.h"

namespace c11556339 {

constexpr Passcode id = 11556339;

static bool condition(const Call& call) { return ritual_beast::Count(call.tp) > 0; }

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = Duel::GetMatchingGroup(monsters), .count = 1});
  return true;
}

static void activate(const Call& call) {
  int count = ritual_beast::Count(call.tp);
  if (count == 0) return;
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, Both(LOCATION_MZONE), 1, count);
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RITUAL_BEAST}};
}

}  // namespace c11556339
