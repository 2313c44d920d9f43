// Spirit. Cannot be Special Summoned. Can attack each monster the opponent controls once.
#include "card_script.h"

namespace c2134346 {

constexpr Passcode id = 2134346;

static void initial_effect(Card c) {
  Spirit::AddProcedure(c, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
  c.AddCannotBeSpecialSummoned();

  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2134346
