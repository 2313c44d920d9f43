// Target 2 monsters the opponent controls that were summoned from the Extra Deck: shuffle them into
// the Deck. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c22373487 {

constexpr Passcode id = 22373487;

static bool tdfilter(Card c) { return c.IsSummonLocation(LOCATION_EXTRA) && c.IsAbleToDeck(); }

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(tdfilter);
  if (call.IsProbe()) return step::CanTarget(call, monsters, 2);
  Group chosen = step::Target(call.tp, HINTMSG_TODECK, monsters, 2);
  Duel::SetOperationInfo(CATEGORY_TODECK, {.cards = chosen, .count = 2, .param = LOCATION_MZONE});
  return true;
}

static void activate(const Call& call) {
  Duel::SendtoDeck(Duel::GetTargetCards(call.e), SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22373487
