// When an effect that targets a card on the field is activated: Tribute 1 face-up Plant to negate
// the activation and destroy that card.
#include "card_script.h"
#include "families/chain_answers.h"

namespace c11819616 {

constexpr Passcode id = 11819616;

static bool condition(const Call& call) {
  return chain_answers::IsStanding(call) && call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) &&
         Duel::GetChainInfo(call.ev).target_cards.IsExists(&Card::IsOnField) &&
         Duel::IsChainNegatable(call.ev);
}

static bool costfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_PLANT) && !c.IsStatus(STATUS_BATTLE_DESTROYED);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(condition)
      .SetCost(Cost::Tribute(1, costfilter))
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11819616
