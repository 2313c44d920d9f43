// Target 1 monster you control: banish it until your next Standby Phase. While it is banished, its
// Monster Zone cannot be used.
#include "card_script.h"

namespace c22959079 {

constexpr Passcode id = 22959079;

static bool retcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

// A monster that has left the banishment since is another card, even when it is banished again.
static void retop(const Call& call) {
  if (Card banished = step::StillKept(call.e)) Duel::ReturnToField(banished);
}

// The rules ask it as the monster comes back, on its way out of the banishment.
static bool lockcon(Effect e) {
  Card banished = step::StillKept(e, 1);
  if (banished && banished.IsLocation(LOCATION_REMOVED)) return true;
  e.Reset();
  return false;
}

static Zones locked_zone(Effect e) { return 1u << e.GetLabel(); }

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int zone = tc.GetSequence() + (tc.IsControler(call.Opponent()) ? 16 : 0);
  if (Duel::Remove(tc, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  Effect back = DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
                    .SetCountLimit(1)
                    .SetCondition(retcon)
                    .SetOperation(retop)
                    .SetReset(RESET_PHASE | PHASE_STANDBY, 2);
  step::Keep(back, tc).RegisterFor(call.tp);
  Effect lock = FieldEffect(call.Handler(), EFFECT_DISABLE_FIELD)
                    .SetLabel(zone)
                    .SetCondition(lockcon)
                    .SetOperation(locked_zone);
  step::Keep(lock, tc, 1).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Does(action::BanishTarget(Yours(LOCATION_MZONE))).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22959079
