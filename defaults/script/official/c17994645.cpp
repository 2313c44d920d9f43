// 1 Tuner + 1 non-Tuner. If Synchro Summoned with a Blackwing material, this card is a Tuner. Twice
// per turn, it is not destroyed by battle.
#include "families/blackwing.h"

namespace c17994645 {

constexpr Passcode id = 17994645;

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.max_others = 1});
  c.EnableReviveLimit();
  blackwing::AddTunerByMaterial(c);
  blackwing::AddBattleProtection(c, 2);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c17994645
