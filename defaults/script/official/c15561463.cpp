// 2 Level 6 monsters. Detach 1 material and target an opponent's monster: destroy it.
#include "card_script.h"

namespace c15561463 {

constexpr Passcode id = 15561463;

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 6, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15561463
