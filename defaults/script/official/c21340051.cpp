// If this card is Normal Summoned: destroy it. Loses 1000 ATK while the opponent controls a
// monster.
#include "card_script.h"

namespace c21340051 {

constexpr Passcode id = 21340051;

static bool atkcon(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer().Opponent(), LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS).Does(action::DestroySelf()).Register();
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(-1000)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21340051
