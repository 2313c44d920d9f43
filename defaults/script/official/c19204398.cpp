// 1 Tuner + 1 or more non-Tuner monsters. Gains 200 ATK for each LIGHT card in your opponent's
// Graveyard.
#include "card_script.h"

namespace c19204398 {

constexpr Passcode id = 19204398;

static int atkval(Effect, Card c) {
  Query light = Opposing(c.GetControler(), LOCATION_GRAVE).Where([](Card card) {
    return card.IsAttribute(ATTRIBUTE_LIGHT);
  });
  return 200 * Duel::GetMatchingGroupCount(light);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19204398
