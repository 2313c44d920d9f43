// While you have no cards in hand, the opponent cannot activate Spell Cards.
#include "card_script.h"

namespace c22512237 {

constexpr Passcode id = 22512237;

static bool condition(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_HAND) == 0;
}

static bool actlimit(Effect, Effect re) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.IsSpellEffect();
}

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(condition)
      .SetValue(actlimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22512237
