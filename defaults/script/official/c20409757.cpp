// You can activate this card from your hand only while you control no monsters. Pendulum Zone:
// while your Pendulum monster battles, your opponent cannot activate Trap Cards until the end of
// the Damage Step. While no other Magician or Odd-Eyes card is in your Pendulum Zone, this card's
// Pendulum Scales become 4. While this card is in your Monster Zone, your opponent's card effects
// cannot destroy the cards in your Pendulum Zones.
#include "families/magician.h"

namespace c20409757 {

constexpr Passcode id = 20409757;

static bool actcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static bool lockcon(const Call& call) {
  Card m = Duel::GetAttacker();
  if (m && m.IsControler(call.Opponent())) m = Duel::GetAttackTarget();
  return m && m.IsControler(call.tp) && m.IsType(TYPE_PENDULUM);
}

static bool trap_card(Effect, Effect re) {
  return re.IsTrapEffect() && re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void lockop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(trap_card)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

static bool alone_con(Effect e) {
  Card c = e.GetHandler();
  return !Duel::IsExistingMatchingCard(
      Own(c.GetControler(), LOCATION_PZONE).Except(c).Where([](Card p) {
        return p.IsSetCard({SET_MAGICIAN, SET_ODD_EYES});
      }));
}

static int shieldval(Effect e, Effect, Reason r, Player rp) {
  return (r & REASON_EFFECT) && rp == e.GetHandler().GetControler().Opponent() ? 1 : 0;
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c, false);
  Activation(c)
      .SetDescription(Pendulum::kActivation)
      .SetRange(LOCATION_HAND)
      .SetCondition(actcon)
      .Register();

  Watcher(c, LOCATION_PZONE, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(lockcon)
      .SetOperation(lockop)
      .RegisterWithClones({EVENT_BE_BATTLE_TARGET});

  SingleEffect(c, EFFECT_CHANGE_LSCALE)
      .WhileIn(LOCATION_PZONE)
      .SetCondition(alone_con)
      .SetValue(4)
      .RegisterWithClones({EFFECT_CHANGE_RSCALE});

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_COUNT)
      .SetTargetRange(LOCATION_PZONE, LOCATION_NONE)
      .SetValue(shieldval)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGICIAN, SET_ODD_EYES}};
}

}  // namespace c20409757
