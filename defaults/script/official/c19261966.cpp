// 1 Shaddoll monster + 1 WATER monster. Must first be Fusion Summoned. While this card is in the
// Monster Zone, neither player can Special Summon monsters from the hand or Graveyard by the effect
// of a Spell or Trap card. If this card is sent to the Graveyard: you can target 1 Shaddoll
// Spell/Trap in your Graveyard; add it to your hand.
#include "families/shaddoll.h"

namespace c19261966 {

constexpr Passcode id = 19261966;

static bool forbidden(Effect, Card c, Player, SummonType, Position, Player, Effect summoning) {
  return summoning && summoning.IsSpellTrapEffect() && summoning.IsHasType(EFFECT_TYPE_ACTIONS) &&
         c.IsMonsterCard() && c.IsLocation(LOCATION_HAND | LOCATION_GRAVE);
}

static void initial_effect(Card c) {
  shaddoll::AddFusionFrame(c, ATTRIBUTE_WATER);

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTargetRange(Side::Both)
      .SetTarget(forbidden)
      .Register();

  shaddoll::AddGraveRecovery(c, aux::Stringid(id, 0), EFFECT_FLAG_DAMAGE_STEP);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SHADDOLL},
          .material_setcode = {SET_SHADDOLL}};
}

}  // namespace c19261966
