// Send 1 Blue-Eyes card from your hand or Deck to the Graveyard, then target 1 face-up monster on
// the field: it cannot attack. You can activate only one of these a turn.
#include "families/blue_eyes.h"

namespace c2783661 {

constexpr Passcode id = 2783661;

static bool target(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_MZONE);
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_TARGET, monsters);
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
        .SetDescription(aux::SystemString(3206))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND | LOCATION_DECK, blue_eyes::IsMember)))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLUE_EYES}};
}

}  // namespace c2783661
