// When the opponent activates a Trap Card: Tribute this card to negate the activation and destroy
// that card.
#include "card_script.h"
#include "families/chain_answers.h"

namespace c13026402 {

constexpr Passcode id = 13026402;

static bool condition(const Call& call) {
  return chain_answers::IsStanding(call) && call.rp != call.tp && call.re.IsTrapEffect() &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetCost(Cost::SelfTribute)
      .Does(action::NegateAndDestroy())
      .Register();
  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13026402
