// Two named materials. The opponent's effects cannot target Dragons on the field. Once per turn:
// Special Summon a Dragon from the hand.
#include "card_script.h"

namespace c13756293 {

constexpr Passcode id = 13756293;
constexpr Passcode kFirstMaterial = 17985575;
constexpr Passcode kSecondMaterial = 62113340;

static bool is_dragon(Card c) { return c.IsRace(RACE_DRAGON); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction(is_dragon))
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::Summon(Yours(LOCATION_HAND, is_dragon), {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13756293
