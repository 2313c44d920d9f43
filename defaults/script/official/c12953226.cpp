// If this card is Normal Summoned: destroy it. Loses 200 ATK for each monster the opponent
// controls.
#include "card_script.h"

namespace c12953226 {

constexpr Passcode id = 12953226;

static int atkval(Effect, Card c) {
  return -200 * Duel::GetFieldGroupCount(c.GetControler().Opponent(), LOCATION_MZONE);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS).Does(action::DestroySelf()).Register();
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12953226
