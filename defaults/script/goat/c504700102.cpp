// Fusion of two named monsters. Once per turn, while this card holds no monster absorbed by this
// effect: you can target 1 monster your opponent controls; equip it to this card. Its ATK and DEF
// become that monster's original ATK and DEF. If this card would be destroyed by battle, destroy
// that monster instead. No other monster can attack or change its battle position.
#include "families/goat_absorbers.h"

namespace c504700102 {

constexpr Passcode id = 504700102;

static bool others(Effect e, Card c) { return c != e.GetHandler(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {64631466, 27125110});
  goat_absorbers::AddAbsorbing(c, id);

  Effect lock = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK)
                    .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
                    .SetTarget(others)
                    .Register();
  lock.Clone()
      .SetCode(EFFECT_CANNOT_CHANGE_POSITION)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .Register();

  goat_absorbers::AddLentStatistics(c, id);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700102
