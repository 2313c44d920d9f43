// Pendulum Zone: once per turn, when you would take battle damage from a battle involving your
// Pendulum monster, you can make it 0. In your End Phase: you can destroy this card, and if you do,
// add 1 Pendulum monster with 1500 or less ATK from your Deck to your hand (once per turn by name).
// This card inflicts double battle damage to your opponent's monsters' controller.
#include "families/odd_eyes.h"

namespace c16178681 {

constexpr Passcode id = 16178681;

static bool yours_battles(Player tp) {
  for (Card m : {Duel::GetAttacker(), Duel::GetAttackTarget()}) {
    if (m && m.IsControler(tp) && m.IsPendulumMonster()) return true;
  }
  return false;
}

static bool shieldcon(const Call& call) {
  return call.ep == call.tp && !Duel::HasFlagEffect(call.tp, id) && yours_battles(call.tp);
}

static void shieldop(const Call& call) {
  Card c = call.Handler();
  if (Duel::HasFlagEffect(call.tp, id) ||
      !Duel::SelectEffectYesNo(call.tp, c, aux::Stringid(id, 1))) {
    return;
  }
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::ChangeBattleDamage(call.tp, 0);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card m) {
    return m.IsPendulumMonster() && m.IsAttackBelow(1500) && m.IsAbleToHand();
  });
}

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call.tp));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (step::DestroySelf(call) == 0) return;
  step::AddToHand(call.tp, searched(call.tp));
}

static bool doublecon(Effect e) {
  Card c = e.GetHandler();
  Card target = c.GetBattleTarget();
  return target && target.IsControler(c.GetControler().Opponent());
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Watcher(c, LOCATION_PZONE, EVENT_PRE_BATTLE_DAMAGE)
      .SetCondition(shieldcon)
      .SetOperation(shieldop)
      .Register();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  SingleEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetCondition(doublecon)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, DOUBLE_DAMAGE))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16178681
