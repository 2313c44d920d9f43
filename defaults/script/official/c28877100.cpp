// Activate only while you control a "Gladiator" monster. This turn, you take no battle damage and
// your monsters cannot be destroyed by battle. Then place this card at the bottom of your Deck.
#include "families/gladiator.h"

namespace c28877100 {

constexpr Passcode id = 28877100;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_GLADIATOR);
  }));
}

static void activate(const Call& call) {
  Card c = call.Handler();
  PlayerEffect(c, EFFECT_AVOID_BATTLE_DAMAGE, Side::You)
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetDescription(aux::Stringid(id, 1))
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  FieldEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  if (Card self = step::RelatedSelf(call)) {
    self.CancelToGrave();
    Duel::SendtoDeck(self, SEQ_DECKBOTTOM, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GLADIATOR}};
}

}  // namespace c28877100
