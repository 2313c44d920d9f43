// Target 1 face-up Aesir monster you control: it cannot be targeted by card effects while this card
// stays linked to it. Send this card to the Graveyard in your second Standby Phase from its
// activation on, one in which it is activated counting.
#include "card_script.h"

namespace c16308000 {

constexpr Passcode id = 16308000;

static bool aesir(Card c) { return c.IsFaceup() && c.IsSetCard(SET_AESIR); }

static bool in_your_turn(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void count_standby(const Call& call) {
  int left = call.e.GetLabel() - 1;
  call.e.SetLabel(left);
  if (left > 0) return;
  Card c = call.Handler();
  if (!c.IsDisabled() && c.IsHasCardTarget(call.e.GetLabelObject<Card>())) {
    Duel::SendtoGrave(c, REASON_EFFECT);
  }
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  if (!c.IsRelateToEffect(call.e) || !tc || !tc.IsFaceup() || !tc.IsRelateToEffect(call.e)) return;
  // A Standby Phase in which this card is negated still counts, as it does for the reset; only
  // the sending waits on its effects.
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetCondition(in_your_turn)
      .SetOperation(count_standby)
      .SetLabel(2)
      .SetLabelObject(tc)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN, 2)
      .Register();
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.side = Side::You, .filter = aesir, .operation = activate})
      .SetHintTiming(TIMINGS_CHECK_MONSTER, TIMINGS_CHECK_MONSTER | TIMING_DRAW_PHASE);

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::PersistentTargetFilter)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AESIR}}; }

}  // namespace c16308000
