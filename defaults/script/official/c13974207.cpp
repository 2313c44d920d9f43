// Cannot be Special Summoned. While you control no Set Spells or Traps, neither player can Set
// Spells or Traps, nor activate those that are Set.
#include "card_script.h"

namespace c13974207 {

constexpr Passcode id = 13974207;

static bool condition(Effect e) {
  Query set_cards = Own(e.GetHandlerPlayer(), LOCATION_SZONE).Where(&Card::IsFacedown);
  return !Duel::IsExistingMatchingCard(set_cards);
}

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SSET, Side::Both)
      .SetCondition(condition)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_TRIGGER)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
      .SetCondition(condition)
      .SetTarget(aux::TargetBoolFunction(&Card::IsFacedown))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13974207
