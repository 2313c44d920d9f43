// Target 1 monster with 4 or more Fog Counters: destroy it, and if you do, draw 1 card for every 4
// Fog Counters it had.
#include "card_script.h"

namespace c19980975 {

constexpr Passcode id = 19980975;

static bool desfilter(Card c) { return c.GetCounter(COUNTER_FOG) >= 4; }

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc && !Duel::IsPlayerCanDraw(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Both(LOCATION_MZONE).Where(desfilter));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int draws = tc.GetCounter(COUNTER_FOG) / 4;
  if (Duel::Destroy(tc, REASON_EFFECT) > 0 && draws > 0) Duel::Draw(call.tp, draws, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_FOG}};
}

}  // namespace c19980975
