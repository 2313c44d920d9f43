// Target 1 monster you control: banish it until your next Standby Phase. While it is banished, its
// Monster Zone cannot be used.
#include "card_script.h"

namespace c22959079 {

constexpr Passcode id = 22959079;

static bool retcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void retop(const Call& call) { Duel::ReturnToField(call.e.GetLabelObject<Card>()); }

static bool lockcon(Effect e) {
  if (e.GetLabelObject<Card>().IsLocation(LOCATION_REMOVED)) return true;
  e.Reset();
  return false;
}

static Zones locked_zone(Effect e) { return 1u << e.GetLabel(); }

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int zone = tc.GetSequence() + (tc.IsControler(call.Opponent()) ? 16 : 0);
  if (Duel::Remove(tc, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetLabelObject(tc)
      .SetCondition(retcon)
      .SetOperation(retop)
      .SetReset(RESET_PHASE | PHASE_STANDBY, 2)
      .RegisterFor(call.tp);
  FieldEffect(call.Handler(), EFFECT_DISABLE_FIELD)
      .SetLabel(zone)
      .SetLabelObject(tc)
      .SetCondition(lockcon)
      .SetOperation(locked_zone)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Does(action::BanishTarget(Yours(LOCATION_MZONE))).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22959079
