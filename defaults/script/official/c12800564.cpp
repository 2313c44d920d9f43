// Requires 3 Tributes to Normal Summon, which may include Continuous Spells and Traps you control;
// cannot be Normal Set. If this card was Tribute Summoned: when your opponent activates a monster
// effect in the hand or Monster Zone, you can negate the activation and destroy that card. If this
// Tribute Summoned card is destroyed by battle or by your opponent's card effect: you can make your
// opponent skip their next Main Phase. Each effect of this card's name once per turn.
#include "families/true_draco_king.h"

namespace c12800564 {

constexpr Passcode id = 12800564;

static bool negcon(const Call& call) {
  if (call.ep != call.Opponent() || !call.re.IsMonsterEffect()) return false;
  Location from = Duel::GetChainInfo(call.ev).triggering.location;
  Card c = call.Handler();
  return (from & (LOCATION_HAND | LOCATION_MZONE)) != LOCATION_NONE && c.IsTributeSummoned() &&
         !c.IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Card rc = call.re.GetHandler();
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(rc, call.tp));
  if (rc.IsDestructable() && rc.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(rc, call.tp));
  }
  return true;
}

static void negop(const Call& call) {
  Card rc = call.re.GetHandler();
  if (Duel::NegateActivation(call.ev) && rc.IsRelateToEffect(call.re)) {
    Duel::Destroy(rc, REASON_EFFECT);
  }
}

static bool skipcon(const Call& call) {
  Card c = call.Handler();
  bool cause =
      c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && call.rp == call.Opponent());
  return cause && c.IsTributeSummoned() && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousControler(call.tp);
}

constexpr ResetFlags kOpponentsEnd = RESET_PHASE | PHASE_END | RESET_OPPO_TURN;

static Effect skip(const Call& call, EffectCode code, int count) {
  return PlayerEffect(call.Handler(), code, Side::Opponent)
      .SetDescription(aux::Stringid(id, 3))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(kOpponentsEnd, count);
}

static void skipop(const Call& call) {
  int turn = Duel::GetTurnCount();
  Phase phase = Duel::GetCurrentPhase();
  bool theirs = Duel::IsTurnPlayer(call.Opponent());
  int count = theirs && (phase == PHASE_MAIN1 || phase >= PHASE_MAIN2) ? 2 : 1;
  if (!theirs || phase <= PHASE_STANDBY || phase >= PHASE_MAIN2) {
    skip(call, EFFECT_SKIP_M1, count).RegisterFor(call.tp);
  } else if (Duel::IsBattlePhase()) {
    skip(call, EFFECT_SKIP_M2, 1).RegisterFor(call.tp);
  } else {
    // In their Main Phase 1: Main Phase 2 of this turn if they hold a Battle Phase, and otherwise
    // Main Phase 1 of their next turn.
    Effect next = skip(call, EFFECT_SKIP_M1, count)
                      .SetLabel(turn)
                      .SetCondition([](Effect e) { return Duel::GetTurnCount() != e.GetLabel(); })
                      .RegisterFor(call.tp);
    skip(call, EFFECT_SKIP_M2, 1).RegisterFor(call.tp);
    DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_BATTLE)
        .SetCountLimit(1)
        .SetLabelObject(next)
        .SetCondition([](const Call& watch) { return Duel::IsTurnPlayer(watch.Opponent()); })
        .SetOperation([](const Call& watch) { watch.e.GetLabelObject<Effect>().Reset(); })
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
    // A Battle Phase cut short without its closing step raises no end of its own: that they
    // entered one is enough, and the End Phase that follows sees it. A Battle Phase of theirs that
    // is skipped leaves the skip of their next Main Phase 1, whose own reset is that of the others.
    DuelWatcher(call.Handler(), EVENT_PHASE_START + PHASE_END)
        .SetCountLimit(1)
        .SetLabelObject(next)
        .SetCondition([](const Call& watch) {
          return Duel::IsTurnPlayer(watch.Opponent()) &&
                 !watch.e.GetLabelObject<Effect>().IsDeleted() &&
                 Duel::GetActivityCount(watch.Opponent(), ACTIVITY_BATTLE_PHASE) > 0;
        })
        .SetOperation([](const Call& watch) { watch.e.GetLabelObject<Effect>().Reset(); })
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
}

static void initial_effect(Card c) {
  aux::AddNormalSummonProcedure(c, {.min = 3,
                                    .max = 3,
                                    .only_way = true,
                                    .type = SUMMON_TYPE_TRIBUTE,
                                    .description = aux::Stringid(id, 0)});
  SingleEffect(c, EFFECT_LIMIT_SET_PROC)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition([](Effect, Card) { return false; })
      .Register();
  true_draco_king::AddContinuousTributes(c, &Card::IsContinuousSpellTrap);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(skipcon)
      .SetOperation(skipop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12800564
