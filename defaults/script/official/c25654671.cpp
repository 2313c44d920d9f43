// This card cannot declare an attack unless your opponent has activated a card or effect this
// turn.
#include "card_script.h"

namespace c25654671 {

constexpr Passcode id = 25654671;

static bool nothing_activated(Effect e) {
  return Duel::GetCustomActivityCount(id, e.GetHandlerPlayer().Opponent(), ACTIVITY_CHAIN) == 0;
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_ATTACK_ANNOUNCE).SetCondition(nothing_activated).Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_CHAIN, [](Effect, Player, int) { return false; });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25654671
