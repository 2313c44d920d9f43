// If an opponent's monster attacks a Defense Position monster whose DEF is higher than its ATK,
// the attacking monster is destroyed by battle, at the end of the Damage Step.
#include "card_script.h"

namespace c504700110 {

constexpr Passcode id = 504700110;

static bool watchcon(const Call& call) {
  call.e.ClearLabelObject();
  Card attacker = Duel::GetAttacker(), defender = Duel::GetAttackTarget();
  return defender && attacker.IsControler(call.Opponent()) && attacker.IsRelateToBattle() &&
         defender.IsRelateToBattle() && defender.IsDefensePos() &&
         attacker.GetAttack() < defender.GetDefense() &&
         !attacker.IsStatus(STATUS_BATTLE_DESTROYED);
}

static void watchop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  attacker.SetStatus(STATUS_BATTLE_DESTROYED, true);
  step::Keep(call.e, attacker);
}

static bool descon(const Call& call) { return call.e.GetLabelObject<Effect>().HasLabelObject(); }

static void desop(const Call& call) {
  Effect watch = call.e.GetLabelObject<Effect>();
  // Only the monster that was marked, while it has not left the field since.
  Card attacker = step::StillKept(watch);
  watch.ClearLabelObject();
  if (!attacker) return;
  attacker.SetStatus(STATUS_BATTLE_DESTROYED, true);
  Duel::Destroy(attacker, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  Effect watch = Watcher(c, LOCATION_SZONE, EVENT_BATTLED)
                     .SetCondition(watchcon)
                     .SetOperation(watchop)
                     .Register();
  Watcher(c, LOCATION_SZONE, EVENT_DAMAGE_STEP_END)
      .SetLabelObject(watch)
      .SetCondition(descon)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700110
