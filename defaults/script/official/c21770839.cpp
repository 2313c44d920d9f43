// Pendulum Zone: once per turn by name, you can discard 1 card; add 1 face-up Dragon from your
// Extra Deck to your hand. If both your Pendulum Zones hold a card and a face-up Odd-Eyes Pendulum
// monster is in your Extra Deck: you can Special Summon this card from your hand, but you cannot
// Pendulum Summon for the rest of this turn, nor activate this if you already did. Once per turn,
// before damage calculation when this card attacks a monster: that monster loses 1000 ATK for each
// face-up Pendulum monster in your Extra Deck.
#include "families/odd_eyes.h"

namespace c21770839 {

constexpr Passcode id = 21770839;

static Query dragons(Player tp) {
  return odd_eyes::FaceupInExtra(tp,
                                 [](Card m) { return m.IsRace(RACE_DRAGON) && m.IsAbleToHand(); });
}

static bool thcost(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(&Card::IsDiscardable));
  Duel::DiscardHand(call.tp, &Card::IsDiscardable, 1, 1, REASON_COST | REASON_DISCARD);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(dragons(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::AddToHand(call.tp, dragons(call.tp));
}

static bool spcon(const Call& call) {
  return Duel::GetFieldCard(call.tp, LOCATION_PZONE, 0) &&
         Duel::GetFieldCard(call.tp, LOCATION_PZONE, 1) &&
         Duel::IsExistingMatchingCard(odd_eyes::FaceupInExtra(
             call.tp, [](Card m) { return m.IsPendulumMonster() && odd_eyes::Is(m); }));
}

static bool is_pendulum_summon(Effect, Card, Player, SummonType type) {
  return (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM;
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 3))
      .SetTarget(is_pendulum_summon);
  return true;
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  Card target = c.GetBattleTarget();
  return Duel::GetAttacker() == c && target && target.IsFaceup() && !target.IsControler(call.tp) &&
         odd_eyes::CountFaceupPendulums(call.tp) > 0;
}

static void atkop(const Call& call) {
  // Once this card has left its battle, it attacks nothing, whatever the records still name.
  if (!call.Handler().IsRelateToBattle()) return;
  int count = odd_eyes::CountFaceupPendulums(call.tp);
  Card target = call.Handler().GetBattleTarget();
  if (target && target.IsRelateToBattle() && target.IsFaceup()) {
    step::Give(call.Handler(), target, EFFECT_UPDATE_ATTACK, -1000 * count,
               RESET_PHASE | PHASE_DAMAGE_CAL);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON,
                                 [](Card m) { return !m.IsPendulumSummoned(); });

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(spcost)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {id, 2})
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ODD_EYES}};
}

}  // namespace c21770839
