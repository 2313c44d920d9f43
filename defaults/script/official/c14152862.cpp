// 2 Level 6 Spellcasters. Once per turn, when the opponent activates a Spell or Trap Card: detach 1
// material; negate the activation and destroy that card.
#include "card_script.h"

namespace c14152862 {

constexpr Passcode id = 14152862;

static bool condition(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_SPELLCASTER), .level = 6, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14152862
