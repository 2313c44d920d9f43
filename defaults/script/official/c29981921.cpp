// 1 Warrior Tuner + 1 or more non-Tuner Six Samurai monsters. Once per turn, when your opponent
// activates a card: you can negate the activation, and if you do, destroy that card. If this card
// would be destroyed, you can destroy another Six Samurai monster you control instead.
#include "families/six_samurai.h"

namespace c29981921 {

constexpr Passcode id = 29981921;

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.ep == call.Opponent() &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsChainNegatable(call.ev);
}

static void negop(const Call& call) {
  if (Duel::NegateActivation(call.ev) && step::AnsweredCard(call)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_WARRIOR),
                            .others = Synchro::NonTuner(material::OfArchetype(SET_SIX_SAMURAI))});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(step::DeclareNegateAndDestroy)
      .SetOperation(negop)
      .Register();

  six_samurai::AddDestroyReplacement(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c29981921
