// (Quick Effect): you can banish this card; Special Summon 1 Kozmo monster of Level 6 or higher
// from your hand. You can use this effect of this card's name only once per turn. Once per turn,
// when another monster effect is activated (Quick Effect): you can pay 1000 Life Points; negate the
// activation, and if you do, destroy that card.
#include "families/kozmo.h"

namespace c12408276 {

constexpr Passcode id = 12408276;

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         call.re.GetHandler() != call.Handler() && call.re.IsMonsterEffect() &&
         Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  kozmo::HandSummon(c, id, 6).Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetCost(Cost::PayLP(1000))
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KOZMO}}; }

}  // namespace c12408276
