// A monster that attacks a Six Samurai monster loses 500 ATK during damage calculation only. Either
// of them that has left the battle, even to come back, ends the attack on that monster.
#include "families/six_samurai.h"

namespace c11102908 {

constexpr Passcode id = 11102908;

static bool atkcon(Effect) {
  Card target = Duel::GetAttackTarget();
  return Duel::IsPhase(PHASE_DAMAGE_CAL) && target && target.IsRelateToBattle() &&
         six_samurai::Is(target);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetTarget([](Effect, Card monster) {
        return monster == Duel::GetAttacker() && monster.IsRelateToBattle();
      })
      .SetValue(-500)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c11102908
