// This card's ATK is 300 for each monster in your Graveyard.
#include "card_script.h"

namespace c1434352 {

constexpr Passcode id = 1434352;

static int atkval(Effect, Card c) {
  return 300 *
         Duel::GetMatchingGroupCount(Own(c.GetControler(), LOCATION_GRAVE).Where(&Card::IsMonster));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SET_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1434352
