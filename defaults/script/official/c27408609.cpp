// This card gains 300 ATK and DEF for each of your banished cards.
#include "card_script.h"

namespace c27408609 {

constexpr Passcode id = 27408609;

static int value(Effect, Card c) {
  return 300 * Duel::GetFieldGroupCount(c.GetControler(), LOCATION_REMOVED);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(value)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27408609
