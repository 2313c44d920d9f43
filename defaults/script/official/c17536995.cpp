// When an opponent's monster declares an attack: Special Summon 1 Heraldic Beast monster from your
// hand, and if you do, end the Battle Phase.
#include "families/heraldic_beast.h"

namespace c17536995 {

constexpr Passcode id = 17536995;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(heraldic_beast::Is);
}

static void activate(const Call& call) {
  if (!step::SummonOne(call, summoned(call))) return;
  Duel::BreakEffect();
  step::EndBattlePhase(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(aux::OpponentAttacks)
      .Does(action::Summon(summoned, {}, action::Chosen::kForNoPlayer))
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERALDIC_BEAST}};
}

}  // namespace c17536995
