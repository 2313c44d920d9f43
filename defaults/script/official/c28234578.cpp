// Target 1 face-up monster the opponent controls: banish it until the End Phase. You can activate
// only 1 card of this name per turn.
#include "card_script.h"

namespace c28234578 {

constexpr Passcode id = 28234578;

static bool retcon(Effect e) { return e.GetLabelObject<Card>().HasFlagEffect(id); }

static void retop(const Call& call) { Duel::ReturnToField(call.e.GetLabelObject<Card>()); }

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  tc.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetLabelObject(tc)
      .SetCondition(retcon)
      .SetOperation(retop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Does(action::BanishTarget(Theirs(LOCATION_MZONE, &Card::IsFaceup)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28234578
