// When a monster effect that would destroy a Spell or Trap on the field is activated, unless it
// negates an activation: send 1 card from the hand to the Graveyard to negate the activation and
// destroy that monster.
#include "card_script.h"
#include "families/chain_answers.h"

namespace c1287123 {

constexpr Passcode id = 1287123;

static bool condition(const Call& call) {
  return chain_answers::IsStanding(call) && Duel::IsChainNegatable(call.ev) &&
         call.re.IsMonsterEffect() && !call.re.IsHasCategory(CATEGORY_NEGATE) &&
         chain_answers::WouldDestroy(call, TYPE_SPELL | TYPE_TRAP);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(condition)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND)))
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1287123
