// The listed LIGHT Elemental HERO + the listed EARTH Warrior
// Must be Special Summoned with the listed Fusion Spell. Once per turn: you can target 1 monster on
// the field; destroy it.
#include "families/hero.h"

namespace c21947653 {

constexpr Passcode id = 21947653;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {20721928, 84327329});
  hero::MustBeSummonedByDarkFusion(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::DestroyTarget(Anyones(LOCATION_MZONE)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_FUSION, 20721928, 84327329},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO},
          .dark_calling = true};
}

}  // namespace c21947653
