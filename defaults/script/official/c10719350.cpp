// You can Normal Summon 1 Beast-Warrior monster in addition to your Normal Summon. Beast-Warrior
// monsters you control gain 100 ATK.
#include "families/fire_fist.h"

namespace c10719350 {

constexpr Passcode id = 10719350;

static bool extra_summon(Effect, Card c) { return fire_fist::IsBeastWarrior(c); }

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(extra_summon)
      .Register();

  fire_fist::AddBeastWarriorBoost(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10719350
