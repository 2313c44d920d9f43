// During each of your End Phases, destroy this card unless you send 1 core from your hand to the
// Graveyard or reveal 1 Dragon monster in your hand. Neither player can Special Summon LIGHT or
// DARK monsters.
#include "families/koaki_meiru.h"

namespace c12435193 {

constexpr Passcode id = 12435193;

static bool dragon(Card c) { return c.IsMonster() && c.IsRace(RACE_DRAGON); }

static bool light_or_dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK | ATTRIBUTE_LIGHT); }

static void initial_effect(Card c) {
  koaki_meiru::AddCoreUpkeep(c, id, dragon);
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(aux::TargetBoolFunction(light_or_dark))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {koaki_meiru::kCore}};
}

}  // namespace c12435193
