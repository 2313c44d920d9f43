// 2 Level 5 monsters. Effect damage that your opponent's effects would inflict on you is inflicted
// on your opponent instead. When this card destroys an opponent's monster by battle and sends it to
// the Graveyard: you can detach 1 material from this card; destroy all face-up monsters on the
// field with ATK less than or equal to the original ATK of the destroyed monster.
#include "families/number.h"

namespace c21313376 {

constexpr Passcode id = 21313376;

static bool reflects(Effect e, Effect, int, Reason r, Player rp) {
  return (r & REASON_EFFECT) && rp == e.GetHandlerPlayer().Opponent();
}

static Query weaker(const Call& call) {
  int threshold = call.Handler().GetBattleTarget().GetBaseAttack();
  return Both(LOCATION_MZONE).Where(aux::FaceupFilter([threshold](Card c) {
    return c.IsAttackBelow(threshold);
  }));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 2});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_REFLECT_DAMAGE, Side::You).SetValue(reflects).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetCondition(aux::bdogcon)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::DestroyAll(weaker))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 14}; }

}  // namespace c21313376
