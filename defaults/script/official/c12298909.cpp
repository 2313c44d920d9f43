// When an effect that would destroy a monster on the field is activated: send 1 card from the hand
// to the Graveyard to negate the activation and destroy that card. Either player gains Life Points
// instead of taking effect damage.
#include "card_script.h"
#include "families/chain_answers.h"

namespace c12298909 {

constexpr Passcode id = 12298909;

static bool negcon(const Call& call) {
  return call.re != call.e && chain_answers::IsStanding(call) && Duel::IsChainNegatable(call.ev) &&
         chain_answers::WouldDestroy(call, TYPE_MONSTER);
}

static bool is_effect_damage(Effect, Effect, Reason reason) { return reason & REASON_EFFECT; }

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND)))
      .Does(action::NegateAndDestroy())
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_REVERSE_DAMAGE, Side::Both)
      .SetValue(is_effect_damage)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12298909
