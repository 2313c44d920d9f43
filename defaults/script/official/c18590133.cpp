// While you control another Fiend monster, this card cannot be chosen as an attack target. Its ATK
// and DEF are 1000 for each other Fiend monster on the field.
#include "card_script.h"

namespace c18590133 {

constexpr Passcode id = 18590133;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_FIEND); }

static bool condition(Effect e) {
  Query fiends = Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(cfilter);
  return Duel::IsExistingMatchingCard(fiends.Except(e.GetHandler()));
}

static int value(Effect, Card c) {
  return 1000 * Duel::GetMatchingGroupCount(Both(LOCATION_MZONE).Where(cfilter).Except(c));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(condition)
      .SetValue(aux::imval1)
      .Register();

  SingleEffect(c, EFFECT_SET_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(value)
      .RegisterWithClones({EFFECT_SET_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18590133
