// As the cost of activating this card, Tribute 1 WIND Spellcaster monster. When a monster would be
// Special Summoned: negate the Special Summon, and destroy it. When a monster effect is activated:
// negate the activation, and if you do, destroy that card.
#include "families/majespecter.h"

namespace c2572890 {

constexpr Passcode id = 2572890;

static bool not_falling(Card c) { return !c.IsStatus(STATUS_BATTLE_DESTROYED); }

static bool cost(const Call& call) { return majespecter::PayWindSpellcaster(call, not_falling); }

static bool sumcon(const Call&) { return Duel::GetCurrentChain() == 0; }

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE_SUMMON, TheCards(call.eg));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  return true;
}

static void sumop(const Call& call) {
  Duel::NegateSummon(call.eg);
  Duel::Destroy(call.eg, REASON_EFFECT);
}

static void negop(const Call& call) { step::NegateAndDestroy(call); }

static void initial_effect(Card c) {
  Activation(c, EVENT_SPSUMMON)
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_DESTROY)
      .SetCondition(sumcon)
      .SetCost(cost)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();

  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(aux::CanNegateMonsterEffect)
      .SetCost(cost)
      .SetTarget(step::DeclareNegateAndDestroy)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2572890
