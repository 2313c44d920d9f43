// If your Extra Deck is empty: target a face-up Tribute Summoned monster you control; it has its
// effects negated, and is unaffected by the effects of all cards but this one.
#include "card_script.h"

namespace c26822796 {

constexpr Passcode id = 26822796;

constexpr StringId kUnaffectedText = aux::SystemString(3100);

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_EXTRA) == 0;
}

static bool filter(Card c) { return c.IsFaceup() && c.IsTributeSummoned(); }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(filter);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static bool is_of_another_card(Effect e, Effect applying) {
  return applying.GetOwner() != e.GetOwner();
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::NegateWithLinks(call.Handler(), tc);
  SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
      .SetDescription(kUnaffectedText)
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(is_of_another_card)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26822796
