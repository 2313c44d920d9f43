// Your opponent's monster effects cannot target Ice Barrier monsters you control.
#include "families/ice_barrier.h"

namespace c27527047 {

constexpr Passcode id = 27527047;

static bool opposing_monster_effect(Effect e, Effect re, Player rp) {
  return rp != e.GetHandlerPlayer() && re.IsMonsterEffect();
}

static void initial_effect(Card c) {
  MonstersEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET, Side::You, ice_barrier::Is)
      .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(opposing_monster_effect)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ICE_BARRIER}};
}

}  // namespace c27527047
