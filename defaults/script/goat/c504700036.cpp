// While an EARTH monster is face-up on the field, the effects of monsters that this card destroys
// by battle are negated, in the Graveyard too. While a WIND monster is, when its attack destroys an
// opponent's monster: it can attack once more in a row.
#include "families/goat_victors.h"

namespace c504700036 {

constexpr Passcode id = 504700036;

static bool negcon(const Call& call) {
  Card c = call.Handler();
  Card battled = c.GetBattleTarget();
  return battled && battled.IsStatus(STATUS_BATTLE_DESTROYED) &&
         !c.IsStatus(STATUS_BATTLE_DESTROYED) && goat_victors::IsAnyFaceup(ATTRIBUTE_EARTH);
}

static void negop(const Call& call) {
  Card c = call.Handler();
  step::NegateMonster(c, c.GetBattleTarget(), RESET_EVENT | RESETS_STANDARD_EXC_GRAVE);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLED).SetCondition(negcon).SetOperation(negop).Register();

  goat_victors::ChainAttackTrigger(c, goat_victors::IsAnyWindFaceup)
      .SetDescription(aux::Stringid(id, 0))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700036
