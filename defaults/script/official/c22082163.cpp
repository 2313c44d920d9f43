// Target 1 Amazoness monster in your Graveyard: Special Summon it in Attack Position. While this
// card points at it, it cannot change its battle position and must attack. When this card leaves
// the field, destroy that monster; when that monster is destroyed, destroy this card.
#include "families/amazoness.h"

namespace c22082163 {

constexpr Passcode id = 22082163;

static bool bound(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || !Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP_ATTACK})) return;
  c.SetCardTarget(tc);
  Duel::SpecialSummonComplete();
  for (Code code : {EFFECT_CANNOT_CHANGE_POSITION, EFFECT_MUST_ATTACK}) {
    SingleEffect(c, code)
        .SetCondition(bound)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
}

static void desop(const Call& call) {
  Card tc = call.Handler().GetFirstCardTarget();
  if (tc && tc.IsLocation(LOCATION_MZONE)) Duel::Destroy(tc, REASON_EFFECT);
}

static bool descon2(const Call& call) {
  Card tc = call.Handler().GetFirstCardTarget();
  return tc && call.eg.IsContains(tc) && tc.IsReason(REASON_DESTROY);
}

static void desop2(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, amazoness::IsMember)))
      .SetOperation(activate)
      .Register();

  Watcher(c, EVENT_LEAVE_FIELD).SetOperation(desop).Register();

  Watcher(c, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetCondition(descon2)
      .SetOperation(desop2)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AMAZONESS}};
}

}  // namespace c22082163
