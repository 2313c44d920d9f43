// If this card destroys a Flip monster by battle, that monster's effects are negated, in the
// Graveyard too.
#include "families/harpie.h"

namespace c27927359 {

constexpr Passcode id = 27927359;

static void operation(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  if (!bc || !bc.IsStatus(STATUS_BATTLE_DESTROYED) || !bc.IsType(TYPE_FLIP)) return;
  step::NegateMonster(c, bc, RESET_EVENT | RESETS_STANDARD_EXC_GRAVE);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLED).SetRange(LOCATION_MZONE).SetOperation(operation).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_HARPIE_LADY}};
}

}  // namespace c27927359
