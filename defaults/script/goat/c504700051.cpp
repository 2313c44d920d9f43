// Activate only when you would take 2000 or more battle damage: gain 4000 Life Points. Only Counter
// Traps and cards of this name can be chained to this card's activation.
#include "families/goat.h"

namespace c504700051 {

constexpr Passcode id = 504700051;

// Never in an ordinary window: only in the one that the watcher opens, and for copies chained to
// it until damage has been calculated.
static bool condition(const Call& call) {
  return call.e.GetLabel() == 1 || Duel::GetFlagEffect(call.tp, id) > 0;
}

static bool chlimit(Effect re, Player, Player) {
  Card rc = re.GetHandler();
  return (re.IsHasType(EFFECT_TYPE_ACTIVATE) && rc.IsType(TYPE_COUNTER)) || rc.IsCode(id);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, 4000));
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) Duel::SetChainLimitTillChainEnd(chlimit);
  return true;
}

static void activate(const Call& call) { Duel::Recover(call.tp, 4000, REASON_EFFECT); }

static bool condition2(const Call& call) {
  Card c = call.e.GetHandler();
  if (!c.IsLocation(LOCATION_HAND | LOCATION_SZONE)) return false;
  return Duel::GetBattleDamage(c.GetControler()) >= 2000;
}

static void activate2(const Call& call) {
  Card c = call.e.GetHandler();
  Player player = c.GetControler();
  Effect te = c.GetActivateEffect();
  te.SetLabel(1);
  bool activatable = te.IsActivatable(player, {.location = false, .target = false});
  te.SetLabel(0);
  if (!activatable || !Duel::SelectEffectYesNo(player, c, aux::SystemString(95))) return;
  Duel::RegisterFlagEffect(player, id, RESET_PHASE | PHASE_DAMAGE_CAL);
  Duel::Activate(te);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  DuelWatcher(c, EVENT_PRE_BATTLE_DAMAGE)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(condition2)
      .SetOperation(activate2)
      .RegisterFor(PLAYER_0);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700051
