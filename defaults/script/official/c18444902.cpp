// When your opponent negates the activation of your Spell or Trap Card: you can send this card from
// your hand to the Graveyard; inflict 1500 damage to your opponent.
#include "card_script.h"

namespace c18444902 {

constexpr Passcode id = 18444902;

static bool condition(const Call& call) {
  LinkInfo link = Duel::GetChainInfo(call.ev);
  return link.disable_reason && link.disable_player == call.Opponent() &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.rp == call.tp;
}

static bool cost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsRelateToEffect(call.e) && c.IsAbleToGraveAsCost();
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_CHAIN_NEGATED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetCost(cost)
      .Does(action::DamageOpponent(1500))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18444902
