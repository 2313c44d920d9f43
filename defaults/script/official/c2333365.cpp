// Your opponent's monsters cannot target face-up Nordic monsters for attacks, except monsters with
// this card's name. When no other face-up Nordic monster is on the field, destroy this card.
#include "families/nordic.h"

namespace c2333365 {

constexpr Passcode id = 2333365;

static bool alone(Effect e) {
  return !Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where(nordic::IsFaceupMonster).Except(e.GetHandler()));
}

static bool shielded(Effect, Card target) {
  return target.IsFaceup() && nordic::Is(target) && !target.IsCode(id);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(alone).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(shielded)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NORDIC}};
}

}  // namespace c2333365
