// 1 Synchro Tuner + 2 or more Synchro non-Tuners. Must be Synchro Summoned. Banish this card until
// the End Phase to do one of these. Once per turn: negate an opponent's activation and destroy that
// card. Negate an opponent's summon and destroy the monsters. Once per turn: negate an opponent's
// attack and end the Battle Phase.
#include "card_script.h"

namespace c21123811 {

constexpr Passcode id = 21123811;

static bool cost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToRemoveAsCost();
  if (Duel::Remove(c, POS_FACEUP, REASON_COST | REASON_TEMPORARY) > 0) {
    // Once it has left the banishment, it is another card, even when it is banished again.
    Effect back = DuelWatcher(c, EVENT_PHASE + PHASE_END)
                      .SetCountLimit(1)
                      .SetOperation([](Effect e) {
                        if (Card kept = step::StillKept(e)) Duel::ReturnToField(kept);
                      })
                      .SetReset(RESET_PHASE | PHASE_END);
    step::Keep(back, c).RegisterFor(call.tp);
  }
  return true;
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         Duel::IsChainNegatable(call.ev);
}

static bool sumcon(const Call& call) {
  return call.ep == call.Opponent() && Duel::GetCurrentChain() == 0;
}

static bool sumtg(const Call& call) {
  step::Declare(call, CATEGORY_DISABLE_SUMMON, TheCards(call.eg));
  return step::Declare(call, CATEGORY_DESTROY, TheCards(call.eg));
}

static void sumop(const Call& call) {
  Duel::NegateSummon(call.eg);
  Duel::Destroy(call.eg, REASON_EFFECT);
}

static void atkop(const Call& call) {
  if (Duel::NegateAttack())
    Duel::SkipPhase(call.Opponent(), PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfType(TYPE_SYNCHRO),
                            .others = Synchro::NonTuner(material::OfType(TYPE_SYNCHRO)),
                            .min_others = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::synlimit)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetCost(cost)
      .Does(action::NegateAndDestroy())
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_SUMMON)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_DESTROY)
      .SetCondition(sumcon)
      .SetCost(cost)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .RegisterWithClones({EVENT_FLIP_SUMMON, EVENT_SPSUMMON});

  Quick(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); })
      .SetCost(cost)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .synchro_tuner_required = 1,
          .synchro_nt_required = 2};
}

}  // namespace c21123811
