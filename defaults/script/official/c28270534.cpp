// Target 1 Ignister monster in your Graveyard; Special Summon it. You can only activate 1 card of
// this card's name per turn. If an Ignister monster you control with 2300 or more ATK would be
// destroyed by a card effect, you can banish this card from your Graveyard instead. If this card is
// banished: Ignister monsters you control with 2300 or more ATK cannot be destroyed by battle this
// turn.
#include "families/ignister.h"

namespace c28270534 {

constexpr Passcode id = 28270534;

static bool strong(Card c) { return ignister::Is(c) && c.IsMonster() && c.IsAttackAbove(2300); }

static bool guarded(Effect e, Card c) {
  return c.IsFaceup() && strong(c) && c.IsLocation(LOCATION_MZONE) &&
         c.IsControler(e.GetHandlerPlayer()) && !c.IsReason(REASON_REPLACE) &&
         c.IsReason(REASON_EFFECT);
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemove() &&
           call.eg.IsExists([e = call.e](Card c) { return guarded(e, c); });
  }
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96));
}

static void repop(const Call& call) { Duel::Remove(call.Handler(), POS_FACEUP, REASON_EFFECT); }

static void indop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card c) { return strong(c); })
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, ignister::Is)))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  Watcher(c, LOCATION_GRAVE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(guarded)
      .SetOperation(repop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE).SetProperty(EFFECT_FLAG_DELAY).SetOperation(indop).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IGNISTER}};
}

}  // namespace c28270534
