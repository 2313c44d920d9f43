// You take no damage from battles between this card and DARK monsters, and they cannot destroy it
// by battle. DARK monsters cannot declare an attack, nor be Normal or Special Summoned.
#include "card_script.h"

namespace c2980764 {

constexpr Passcode id = 2980764;

static bool dark(Effect, Card c) { return c && c.IsAttribute(ATTRIBUTE_DARK); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_AVOID_BATTLE_DAMAGE).SetValue(dark).Register();
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(dark).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(dark)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SUMMON, Side::Both)
      .SetTarget(dark)
      .RegisterWithClones({EFFECT_CANNOT_SPECIAL_SUMMON});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2980764
