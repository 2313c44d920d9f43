// 1 Tuner + 1 or more non-Tuner FIRE monsters
// When this card is Synchro Summoned: send 1 card from your hand to the Graveyard. When a card or
// effect is activated that targets this card: you can banish 1 Laval card from your Graveyard;
// negate the activation, and if you do, destroy that card.
#include "families/laval.h"

namespace c20374351 {

constexpr Passcode id = 20374351;

static bool negcon(const Call& call) {
  Card c = call.Handler();
  return !c.IsStatus(STATUS_BATTLE_DESTROYED) && step::AnsweredTargets(call).IsContains(c) &&
         Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  laval::AddSynchroProcedure(c);
  laval::AddHandToGrave(c, id);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(laval::BanishCost)
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LAVAL}}; }

}  // namespace c20374351
