// If this face-up card in the Monster Zone is destroyed: you can place it face-up in your Spell &
// Trap Zone as a Continuous Spell instead of sending it to the Graveyard. While it is a Continuous
// Spell: place 1 counter on it during each Standby Phase; your opponent's monsters lose 100 ATK and
// DEF for each counter on it.
#include "card_script.h"

namespace c17601919 {

constexpr Passcode id = 17601919;
constexpr CounterKind kCounter = CounterKind{0x2f};

static bool repcon(Effect e) {
  Card c = e.GetHandler();
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsReason(REASON_DESTROY);
}

static bool cttg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_COUNTER, {.count = 1, .param = kCounter});
}

static void ctop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) c.AddCounter(kCounter, 1);
}

static int loss(Effect e) { return -100 * e.GetHandler().GetCounter(kCounter); }

static void become_spell(const Call& call) {
  Card c = call.Handler();
  SingleEffect(c, EFFECT_CHANGE_TYPE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(TYPE_SPELL | TYPE_CONTINUOUS)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET))
      .Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_COUNTER)
      .SetCountLimit(1)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(loss)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter, LOCATION_SZONE);

  SingleEffect(c, EFFECT_TO_GRAVE_REDIRECT_CB)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(repcon)
      .SetOperation(become_spell)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c17601919
