// Target 1 face-up Gemini monster you control: it gains its effects, and returns to the hand in the
// End Phase.
#include "card_script.h"

namespace c26120084 {

// Gives a targeted face-up Gemini monster its Gemini status, then hangs an End Phase watcher on
// that same monster to send it back to the hand.
constexpr Passcode id = 26120084;

static bool filter(Card c) { return c.IsFaceup() && c.IsType(TYPE_GEMINI) && !c.IsGeminiStatus(); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                Own(call.tp, LOCATION_MZONE).Where(filter));
}

// The watcher is registered on the monster, so the handler here is that monster and not the card
// that was activated.
static void thop(const Call& call) { Duel::SendtoHand(call.Handler(), REASON_EFFECT); }

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The filter runs again because the target may have been turned face-down or gained the status
  // since it was chosen.
  if (!tc || !filter(tc)) return;
  tc.EnableGeminiStatus();
  Effect to_hand = Watcher(call.Handler(), LOCATION_MZONE, EVENT_PHASE + PHASE_END)
                       .SetCountLimit(1)
                       .SetOperation(thop)
                       .SetReset(RESETS_STANDARD_PHASE_END);
  tc.RegisterEffect(to_hand, /*forced=*/true);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_GEMINI}};
}

}  // namespace c26120084
