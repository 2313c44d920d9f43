// You take no battle damage from battles involving your Ritual Monsters, which cannot be targeted
// or destroyed by the effects of Effect Monsters.
#include "card_script.h"

namespace c25796442 {

constexpr Passcode id = 25796442;

static bool is_ritual(Card c) { return c.IsType(TYPE_RITUAL); }

static bool by_effect_monster(Effect, Effect re) { return re.IsActiveType(TYPE_EFFECT); }

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_AVOID_BATTLE_DAMAGE, Side::You, is_ritual)
      .SetValue(1)
      .Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET, Side::You, is_ritual)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(by_effect_monster)
      .Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_EFFECT, Side::You, is_ritual)
      .SetValue(by_effect_monster)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25796442
