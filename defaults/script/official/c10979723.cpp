// You can control only 1 face-up card of this name. It gains 400 ATK for each face-up Amazoness
// monster you control. Your opponent's monsters cannot target your other face-up Amazoness monsters
// for attacks.
#include "families/amazoness.h"

namespace c10979723 {

constexpr Passcode id = 10979723;

static int atkval(Effect, Card c) {
  Query members = Own(c.GetControler(), LOCATION_MZONE).Where(amazoness::IsFaceup);
  return 400 * Duel::GetMatchingGroupCount(members);
}

static bool shielded(Effect e, Card target) {
  return amazoness::IsFaceup(target) && target != e.GetHandler();
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(shielded)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AMAZONESS}};
}

}  // namespace c10979723
