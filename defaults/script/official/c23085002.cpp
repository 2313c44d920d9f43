// 2 Level 8 monsters. This card gains 100 ATK and DEF for each monster in the Graveyards. Once per
// turn: you can detach 1 material from this card; until the end of your opponent's next turn, this
// card cannot be destroyed by card effects, and neither player can Special Summon monsters from the
// Graveyard.
#include "families/number.h"

namespace c23085002 {

constexpr Passcode id = 23085002;

static int graveyard_bonus(Effect) {
  return 100 * Duel::GetMatchingGroupCount(Both(LOCATION_GRAVE).Where(&Card::IsMonster));
}

static bool from_graveyard(Effect, Card c) { return c.IsLocation(LOCATION_GRAVE); }

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
        .SetDescription(aux::SystemString(3001))
        .SetProperty(EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_CANNOT_DISABLE |
                     EFFECT_FLAG_CLIENT_HINT)
        .SetRange(LOCATION_MZONE)
        .SetValue(1)
        .SetReset(RESETS_STANDARD_PHASE_END | RESET_OPPO_TURN)
        .Register();
  }
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(from_graveyard)
      .SetReset(RESET_PHASE | PHASE_END | RESET_OPPO_TURN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8, .count = 2});

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(graveyard_bonus)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 68}; }

}  // namespace c23085002
