// Pendulum Zone: once while face-up, when an effect that targets a face-up DARK Spellcaster
// monster you control resolves, you can negate it, then destroy this card. If this Pendulum
// Summoned card is used as Synchro Material, banish it.
#include "card_script.h"

namespace c11067666 {

constexpr Passcode id = 11067666;

static bool negcon(const Call& call) {
  if (call.Handler().HasFlagEffect(id) || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return false;
  }
  // A target that left and came back is a new card, which the link no longer targets.
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return !targets.empty() && targets.IsExists([tp = call.tp, re = call.re](Card m) {
    return m.IsRelateToEffect(re) && m.IsFaceup() && m.IsLocation(LOCATION_MZONE) &&
           m.IsControler(tp) && m.IsRace(RACE_SPELLCASTER) && m.IsAttribute(ATTRIBUTE_DARK);
  }) && Duel::IsChainDisablable(call.ev);
}

static void negop(const Call& call) {
  Card c = call.Handler();
  if (!Duel::SelectEffectYesNo(call.tp, c)) return;
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  if (!Duel::NegateEffect(call.ev)) return;
  Duel::BreakEffect();
  Duel::Destroy(c, REASON_EFFECT);
}

static bool redirectcon(Effect e) {
  Card c = e.GetHandler();
  return c.IsPendulumSummoned() && c.IsReason(REASON_MATERIAL) && c.IsReason(REASON_SYNCHRO);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Watcher(c, LOCATION_PZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(redirectcon)
      .SetValue(LOCATION_REMOVED)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11067666
