// Your opponent's face-up Insects are kept in Attack Position. When this card destroys an Insect by
// battle: it gains 500 ATK.
#include "families/goat_victors.h"

namespace c504700061 {

constexpr Passcode id = 504700061;

static bool is_insect(Card c) { return c.IsRace(RACE_INSECT); }

static bool atkcon(const Call& call) {
  Card destroyed = goat::DestroyedBattleTarget(call);
  return destroyed && is_insect(destroyed);
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_SET_POSITION)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction(is_insect))
      .SetValue(POS_FACEUP_ATTACK)
      .Register();

  ForcedTrigger(c, EVENT_BATTLED)
      .SetCondition(atkcon)
      .SetOperation(goat_victors::ChangeOwnAttack(500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700061
