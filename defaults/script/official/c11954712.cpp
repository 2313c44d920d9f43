// If this card attacks a Defense Position monster, inflict piercing battle damage. At the end of a
// Battle Phase in which this card inflicted battle damage: banish it until your next Standby Phase.
#include "card_script.h"

namespace c11954712 {

constexpr Passcode id = 11954712;

static void mark(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
}

static bool rmcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_REMOVE, PLAYER_0);
}

static bool retcon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

// Once it has left the banishment, it is another card, even when it is banished again.
static void retop(const Call& call) {
  if (Card c = step::StillKept(call.e)) Duel::ReturnToField(c);
}

static void rmop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Remove(c, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  Effect back = DuelWatcher(c, EVENT_PHASE + PHASE_STANDBY)
                    .SetCountLimit(1)
                    .SetCondition(retcon)
                    .SetOperation(retop)
                    .SetReset(RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN);
  step::Keep(back, c).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLE_DAMAGE).SetOperation(mark).Register();

  SingleEffect(c, EFFECT_PIERCE).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(1)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11954712
